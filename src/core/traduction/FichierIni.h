#pragma once

#include <QList>
#include <QString>

// A UTF-8 INI file read as the platform's profile functions read it: sections in file
// order, names compared exactly (case counts), values kept whole (commas and backslashes
// included), blanks around names and values dropped, lines starting with ";" ignored.
class TFichierIni {
public:
    struct TSection {
        QString Nom;
        QList<std::pair<QString, QString>> Valeurs;
        // The first value of that name; ADefaut when absent.
        QString Lire(const QString &ANom, const QString &ADefaut = {}) const;
    };

    // A missing file reads as an empty one.
    static TFichierIni Lire(const QString &ANomFichier);
    static TFichierIni DepuisTexte(const QString &ATexte);

    const QList<TSection> &Sections() const { return FSections; }
    const TSection *Section(const QString &ANom) const;

private:
    QList<TSection> FSections;
};
