/*
 * Finds the folders of a progression in rank order. The index on progression and Ordre supplies
 * the folders already sorted, and the ranked lookups pass that list through Filtrer, which drops
 * ranks of 0 or less and applies one more test. The order comes from the index alone; nothing here
 * sorts.
 */
#include "school/cahierdetextes/DossierProgression.h"

#include "core/texte/Chaine.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

#include <functional>

using namespace Qt::StringLiterals;

using TypeDossier = TypeDossierProgression;

TXiDossierProgression_Base::TXiDossierProgression_Base(TXiProgression &AProgressions)
    : TXiClientServeur(u"TXiDossierProgression"_s), FProgressions(AProgressions) {
    FIndexProgressionOrdre = CreerIndex(false, {u"NumeroProgression"_s, u"Ordre"_s});
    Referencements().ProposerIndex(*FIndexProgressionOrdre);
}

void TXiDossierProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProgression"_s}, &FProgressions, false);
}

namespace {

// Keeps the order of ANumeros, so the callers' results stay sorted by Ordre. The rank test runs
// first, and AGarder is never asked about an unranked folder.
TypeListeCardinal Filtrer(const TXiDossierProgression &ATable, const TCardinalDynArray &ANumeros,
                          const std::function<bool(const TypeDossier &)> &AGarder) {
    TypeListeCardinal r;
    for (const uint32_t n : ANumeros)
        if (const TypeDossier &d = ATable.GetExistant(n); d.Ordre > 0 && AGarder(d)) r.Add(n);
    return r;
}

} // namespace

TCardinalDynArray TXiDossierProgression::NumerosDeProgression(uint32_t AProgression) const {
    return NumerosDeChamp(*FIndexProgressionOrdre, &TypeDossier::NumeroProgression, AProgression,
                          1);
}

TypeListeCardinal TXiDossierProgression::NumerosDeProgressionOrdonnes(uint32_t AProgression) const {
    return Filtrer(*this, NumerosDeProgression(AProgression),
                   [](const TypeDossier &) { return true; });
}

TypeListeCardinal TXiDossierProgression::NumerosDeProgressionOrdreMin(uint32_t AProgression,
                                                                      int32_t AOrdreMin) const {
    // A minimum of 0 or less changes nothing, as Filtrer already demands a rank above 0: ranks 0,
    // 1, 3 give 1 and 3 for a minimum of -1, and only 3 for a minimum of 2.
    return Filtrer(*this, NumerosDeProgression(AProgression),
                   [AOrdreMin](const TypeDossier &D) { return D.Ordre >= AOrdreMin; });
}

TypeListeCardinal
TXiDossierProgression::NumerosDeProgressionParDebutDeTitre(uint32_t AProgression,
                                                           const QString &ADebut) const {
    return Filtrer(*this, NumerosDeProgression(AProgression),
                   [&ADebut](const TypeDossier &D) { return CommenceParChaine(ADebut, D.Titre); });
}

int32_t TXiDossierProgression::DernierOrdre(uint32_t AProgression) const {
    const TCardinalDynArray dossiers = NumerosDeProgression(AProgression);
    // The list includes unranked folders, but they sort first: ranks 0, 1, 4 give 4. If no folder
    // is ranked, the result is the highest Ordre found, which may be negative.
    return dossiers.isEmpty() ? 0 : GetExistant(dossiers.last()).Ordre;
}

int32_t TXiDossierProgression::GetOrdre(uint32_t ADossier) const {
    return ChampOu(Get(ADossier), &TypeDossier::Ordre);
}

uint32_t TXiDossierProgression::GetNumeroProgression(uint32_t ADossier) const {
    return ChampOu(Get(ADossier), &TypeDossier::NumeroProgression);
}

QString TXiDossierProgression::GetTitre(uint32_t ADossier) const {
    return ChampOu(Get(ADossier), &TypeDossier::Titre);
}
