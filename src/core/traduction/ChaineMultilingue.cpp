/*
 * Holds the texts of one string by language index and picks the one to show from the preferred
 * languages. A separate flag for each index tells a text set to empty from one never set, and
 * look-ups by preference skip the latter. Personalisation works on the current text and keeps the
 * loaded one aside.
 */
#include "core/traduction/ChaineMultilingue.h"

#include "core/traduction/DictionnaireTraductions.h"

int PositionLangue(const TListeLangues &ALangues, uint16_t AIdLangue) {
    return int(ALangues.indexOf(AIdLangue));
}

TChaineMultilingue::TChaineMultilingue(int ALangues)
    : FTraductions(ALangues), FDefinies(ALangues, false), FTraductionsInit(ALangues),
      FPersonnalisees(ALangues, false) {}

bool TChaineMultilingue::GetTraductionDeLangue(int AIndiceLangue, QString &AValeur) const {
    // An index out of range reads as not set, so the text list is indexed only where an entry
    // exists.
    const bool definie = FDefinies.value(AIndiceLangue, false);
    AValeur = definie ? FTraductions[AIndiceLangue] : QString();
    return definie;
}

void TChaineMultilingue::SetTraductionDeLangue(int AIndiceLangue, const QString &AValeur) {
    // The index is not checked here: it must be below the count given to the constructor.
    FTraductions[AIndiceLangue] = AValeur;
    FDefinies[AIndiceLangue] = true;
}

QString TChaineMultilingue::GetTraduction(const TListeLangues &ALangues, int AIndiceLangueParDefaut,
                                          bool AAjouterPrefixe) const {
    // With a single language the prefix is not added, even when AAjouterPrefixe is true.
    if (ALangues.size() == 1) return FTraductions.value(0);
    const auto avecPrefixe = [&](const QString &ATexte) {
        return AAjouterPrefixe ? FPrefixe + ATexte : ATexte;
    };
    for (const uint16_t langue : LanguesPreferees()) {
        const int i = PositionLangue(ALangues, langue);
        if (i >= 0 && FDefinies.value(i, false)) return avecPrefixe(FTraductions[i]);
    }
    // The default text is taken without looking at its flag: when not set, it gives an empty text,
    // after the prefix if one is asked for.
    return avecPrefixe(FTraductions.value(AIndiceLangueParDefaut));
}

TListeLangues TChaineMultilingue::LanguesEvaluees(const TListeLangues &ALangues,
                                                  int AIndiceLangueParDefaut) {
    if (ALangues.size() == 1) return ALangues;
    TListeLangues r;
    for (const uint16_t langue : LanguesPreferees()) {
        // Once every language is in the list, further preferences cannot add anything.
        if (r.size() >= ALangues.size()) break;
        if (ALangues.contains(langue) && !r.contains(langue)) r.append(langue);
    }
    if (r.isEmpty() && AIndiceLangueParDefaut >= 0 && AIndiceLangueParDefaut < ALangues.size())
        r.append(ALangues[AIndiceLangueParDefaut]);
    return r;
}

bool TChaineMultilingue::Referencer() {
    if (FDejaReferencee) return false;
    FDejaReferencee = true;
    return true;
}

void TChaineMultilingue::PersonnaliserTraductions(IPersonnalisationTraductions *APersonnalisation,
                                                  int AIndiceLangue, uint16_t AIdLangue) {
    if (!FDefinies.value(AIndiceLangue, false)) return;
    // The first call saves the loaded text before it is changed; later calls put that copy back,
    // so each personalisation starts from the same text.
    if (!FPersonnalisees[AIndiceLangue]) {
        FTraductionsInit[AIndiceLangue] = FTraductions[AIndiceLangue];
        FPersonnalisees[AIndiceLangue] = true;
    } else {
        FTraductions[AIndiceLangue] = FTraductionsInit[AIndiceLangue];
    }
    APersonnalisation->Personnaliser(FTraductions[AIndiceLangue], AIdLangue);
}
