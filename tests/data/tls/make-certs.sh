#!/bin/sh
# Makes the TLS files of the loopback test servers (run from anywhere; needs openssl):
#   ca.pem                      test CA that the tests trust
#   server.pem, server.key      certificate for 127.0.0.1 signed by that CA
#   other-server.pem/.key       certificate for 127.0.0.1 signed by a CA nobody trusts
# The CA keys are thrown away: a new certificate means running this script again.
set -eu
cd "$(dirname "$0")"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
days=10000

make_ca() { # name subject
    openssl req -x509 -newkey rsa:2048 -nodes -sha256 -days "$days" \
        -subj "$2" -keyout "$work/$1.key" -out "$work/$1.pem" \
        -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign"
}

make_server() { # ca name
    openssl req -newkey rsa:2048 -nodes -sha256 -subj "/CN=127.0.0.1" \
        -keyout "$2.key" -out "$work/$2.csr"
    printf 'basicConstraints=CA:FALSE\nkeyUsage=critical,digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n' > "$work/ext.cnf"
    openssl x509 -req -in "$work/$2.csr" -CA "$work/$1.pem" -CAkey "$work/$1.key" \
        -CAcreateserial -days "$days" -sha256 -extfile "$work/ext.cnf" -out "$2.pem"
}

make_ca ca "/CN=Tovrin14 Test CA"
make_ca other-ca "/CN=Untrusted Test CA"
make_server ca server
make_server other-ca other-server
cp "$work/ca.pem" ca.pem
