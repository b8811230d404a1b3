/*
 * Stores progressions and finds them by subject, by level or by both, matching the leading fields
 * of composite indexes and leaving the trailing ones to order the result. The title search narrows
 * by level and subject through an index, then tests the titles one by one. The subject table also
 * supplies a reserved subject that progressions may not use.
 */
#include "school/cahierdetextes/Progression.h"

#include "core/texte/Chaine.h"
#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {

// Builds a search key for FIndexNiveauMatiere. The other fields stay zero or empty, EstPublic
// included, so a caller must limit the comparison to the first two key fields.
TypeProgression Cle(uint32_t ANiveau, uint32_t AMatiere) {
    TypeProgression p{};
    p.NumeroNiveau = ANiveau;
    p.NumeroMatiere = AMatiere;
    return p;
}

} // namespace

TXiProgression_Base::TXiProgression_Base(TXiMatiere &AMatieres, TXiNiveau &ANiveaux)
    : TXiClientServeur(u"TXiProgression"_s), FMatieres(AMatieres), FNiveaux(ANiveaux) {
    FIndexTitre = CreerIndex(false, {u"Titre"_s, u"NumeroNiveau"_s, u"NumeroMatiere"_s});
    FIndexNiveauMatiere =
        CreerIndex(false, {u"NumeroNiveau"_s, u"NumeroMatiere"_s, u"EstPublic"_s});
    FIndexMatiere = CreerIndex(false, {u"NumeroMatiere"_s, u"EstPublic"_s});
    Referencements().ProposerIndex(*FIndexNiveauMatiere);
    Referencements().ProposerIndex(*FIndexMatiere);
}

void TXiProgression_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroNiveau"_s}, &FNiveaux, false);
}

void TXiProgression_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // When the subject table returns 0 there is no reserved subject to name, and no value is
    // forbidden.
    if (const uint32_t reservee = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, reservee);
}

TCardinalDynArray TXiProgression::NumerosDeMatiere(uint32_t AMatiere) const {
    // The subject comes second in FIndexNiveauMatiere, which cannot be searched by it without a
    // level; hence this separate index.
    return NumerosDeChamp(*FIndexMatiere, &TypeProgression::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiProgression::NumerosDeNiveau(uint32_t ANiveau) const {
    return NumerosDeChamp(*FIndexNiveauMatiere, &TypeProgression::NumeroNiveau, ANiveau, 1);
}

TCardinalDynArray TXiProgression::NumerosDeNiveauEtMatiere(uint32_t ANiveau,
                                                           uint32_t AMatiere) const {
    const TypeProgression cle = Cle(ANiveau, AMatiere);
    return FIndexNiveauMatiere->NumerosDeCle(&cle, 2);
}

TypeEnsembleCardinal
TXiProgression::NumerosDeNiveauEtMatiereParDebutDeTitre(uint32_t ANiveau, uint32_t AMatiere,
                                                        const QString &ADebut) const {
    TypeEnsembleCardinal r;
    // The numbers come straight from this table's own index, so GetExistant is used without the
    // missing-row handling of the getters below.
    for (const uint32_t n : NumerosDeNiveauEtMatiere(ANiveau, AMatiere))
        if (CommenceParChaine(ADebut, GetExistant(n).Titre)) r.Add(n);
    return r;
}

TCardinalDynArray TXiProgression::TrierParTitre(const TCardinalDynArray &ANumeros) const {
    TCardinalDynArray r;
    FIndexTitre->TrierNumeros(r, ANumeros, true);
    return r;
}

uint32_t TXiProgression::GetNumeroMatiere(uint32_t AProgression) const {
    return ChampOu(Get(AProgression), &TypeProgression::NumeroMatiere);
}

QString TXiProgression::GetTitre(uint32_t AProgression) const {
    return ChampOu(Get(AProgression), &TypeProgression::Titre);
}
