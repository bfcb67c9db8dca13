#ifndef KESSAVERSIONSERVICE_H
#define KESSAVERSIONSERVICE_H

#include <QLatin1String>
#include <QUrl>

// Settings key of the version service's base address ("https://host"); empty by
// default, and then the program asks no version service at all.
constexpr char kVersionServiceUrlKey[] = "VersionServiceUrl";

// Whether an upgrade link from the service may be offered as a link to open: it comes
// from the network, and any other scheme (file: above all) could run something here.
inline bool kessaIsWebLink(const QUrl &link)
{
    return (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
        && !link.host().isEmpty();
}

#endif // KESSAVERSIONSERVICE_H
