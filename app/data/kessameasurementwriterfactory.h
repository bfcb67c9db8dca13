#ifndef KESSAMEASUREMENTWRITERFACTORY_H
#define KESSAMEASUREMENTWRITERFACTORY_H

class KessaMeasurementFileWriter;

// Hands out measurement-file writers, so savers never name the writer class.
class KessaMeasurementWriterFactory
{
public:
    KessaMeasurementWriterFactory();
    virtual ~KessaMeasurementWriterFactory();

    // A new writer with no target and both option flags off; the caller owns it
    // and deletes it after one write.
    virtual KessaMeasurementFileWriter *create();
};

#endif // KESSAMEASUREMENTWRITERFACTORY_H
