#ifndef KESSAVERSIONSERVICE_H
#define KESSAVERSIONSERVICE_H

// Settings key of the version service's base address ("https://host"); empty by
// default, and then the program asks no version service at all.
constexpr char kVersionServiceUrlKey[] = "VersionServiceUrl";

#endif // KESSAVERSIONSERVICE_H
