#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

// Sets the process's time zone (TZ) for the time of a test and puts the previous one back.
class TFuseauHoraireTemporaire {
public:
    explicit TFuseauHoraireTemporaire(const char *AFuseau)
        : FAvait(qEnvironmentVariableIsSet("TZ")), FAncien(qgetenv("TZ")) {
        qputenv("TZ", AFuseau);
        tzset();
    }
    ~TFuseauHoraireTemporaire() {
        if (FAvait)
            qputenv("TZ", FAncien);
        else
            qunsetenv("TZ");
        tzset();
    }
    TFuseauHoraireTemporaire(const TFuseauHoraireTemporaire &) = delete;
    TFuseauHoraireTemporaire &operator=(const TFuseauHoraireTemporaire &) = delete;

private:
    bool FAvait;
    QByteArray FAncien;
};
