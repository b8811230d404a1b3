/*
 * Lets a test change environment variables, or move its home and XDG folders, without a trace
 * afterwards. Both classes work by lifetime: the old values come back when the object is
 * destroyed, so it must outlive the code under test.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QTemporaryDir>

// Environment variables changed for one test and given back afterwards.
class TVariablesTemporaires {
public:
    TVariablesTemporaires() = default;
    TVariablesTemporaires(const TVariablesTemporaires &) = delete;
    TVariablesTemporaires &operator=(const TVariablesTemporaires &) = delete;
    ~TVariablesTemporaires() {
        for (auto it = FAnciennes.cbegin(); it != FAnciennes.cend(); ++it) {
            if (it.value().isNull())
                qunsetenv(it.key().constData());
            else
                qputenv(it.key().constData(), it.value());
        }
    }
    // An empty value removes the variable.
    void Definir(const char *ANom, const QString &AValeur) {
        // Only the first call for a name saves its value; a second one would otherwise save the
        // test's own.
        if (!FAnciennes.contains(ANom))
            FAnciennes.insert(ANom, qEnvironmentVariableIsSet(ANom) ? qgetenv(ANom) : QByteArray());
        if (AValeur.isEmpty())
            qunsetenv(ANom);
        else
            qputenv(ANom, AValeur.toLocal8Bit());
    }

private:
    // A null value marks a variable that was not set.
    QHash<QByteArray, QByteArray> FAnciennes;
};

// A home and XDG folders of one test's own, inside a temporary folder.
class TDossiersXdgTemporaires {
public:
    TDossiersXdgTemporaires() {
        FVariables.Definir("HOME", Chemin(QStringLiteral("maison")));
        FVariables.Definir("XDG_DATA_HOME", Chemin(QStringLiteral("donnees")));
        FVariables.Definir("XDG_CONFIG_HOME", Chemin(QStringLiteral("config")));
        FVariables.Definir("XDG_STATE_HOME", Chemin(QStringLiteral("etat")));
        FVariables.Definir("XDG_CONFIG_DIRS", Chemin(QStringLiteral("etc-xdg")));
    }
    QString Chemin(const QString &ANom) const { return FRacine.path() + u'/' + ANom; }

private:
    // Declared before FVariables: the paths need it first, and it is destroyed last, once the
    // variables are restored.
    QTemporaryDir FRacine;
    TVariablesTemporaires FVariables;
};
