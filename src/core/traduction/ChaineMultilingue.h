#pragma once

#include "core/systeme/LanguesPreferees.h"

#include <QList>
#include <QString>
#include <cstdint>

struct IPersonnalisationTraductions;

// One resource string in every language of the dictionary: position i of each array is
// the language at position i of the dictionary's languages.
class TChaineMultilingue {
public:
    explicit TChaineMultilingue(int ALangues);

    // AValeur is the text of that language when it is set, else empty.
    bool GetTraductionDeLangue(int AIndiceLangue, QString &AValeur) const;
    void SetTraductionDeLangue(int AIndiceLangue, const QString &AValeur);
    // The only language's text; else that of the first preferred language of the calling
    // thread that has one, else the default language's. The preferred languages are read at
    // each call, so that a change shows at the next look-up.
    QString GetTraduction(const TListeLangues &ALangues, int AIndiceLangueParDefaut,
                          bool AAjouterPrefixe) const;
    // The languages texts are given in: with one language, that one; else the preferred
    // languages among ALangues, in preferred order, else the default language.
    static TListeLangues LanguesEvaluees(const TListeLangues &ALangues, int AIndiceLangueParDefaut);
    // True the first time only: a resource-string identifier binds a key once.
    bool Referencer();
    // Always starts from the loaded text, so that personalising twice does not compound.
    void PersonnaliserTraductions(IPersonnalisationTraductions *APersonnalisation,
                                  int AIndiceLangue, uint16_t AIdLangue);

    const QString &Prefixe() const { return FPrefixe; }
    void SetPrefixe(const QString &APrefixe) { FPrefixe = APrefixe; }

private:
    QList<QString> FTraductions;
    QList<bool> FDefinies;
    QList<QString> FTraductionsInit;
    QList<bool> FPersonnalisees;
    QString FPrefixe;
    bool FDejaReferencee = false;
};

// Position of a language in a list, -1 when absent.
int PositionLangue(const TListeLangues &ALangues, uint16_t AIdLangue);
