/*
 * Keeps each teacher's AHE hours, one link per teacher and code, and adds them up by criteria
 * taken from the code rows. The duration sits in the link while the genre and origin sit in the
 * AHE table, so the sums must read both. All of them go through Somme, which walks the teacher's
 * links and lets a predicate choose the codes that count.
 */
#include "school/professeurs/RelationProfAHE.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationProfAHE_Base::TXiRelationProfAHE_Base(TXiAHE &AAHE, TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfAHE"_s), FAHE(AAHE), FProfesseurs(AProfesseurs) {
    FIndexProfesseurAHE = CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroAHE"_s});
    FIndexAHE = CreerIndex(false, {u"NumeroAHE"_s});
    Referencements().ProposerIndex(*FIndexProfesseurAHE);
    Referencements().ProposerIndex(*FIndexAHE);
}

void TXiRelationProfAHE_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAHE"_s}, &FAHE, false);
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
}

void TXiRelationProfAHE_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // Unlike a fixed constant, the number is asked of the teacher table; 0 means there is none to
    // forbid.
    if (const uint32_t vide = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, vide);
}

uint32_t TXiRelationProfAHE::NumeroRelation(uint32_t AProfesseur, uint32_t AAHE) const {
    TypeRelationProfAHE cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroAHE = AAHE;
    return FIndexProfesseurAHE->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfAHE::RelationsDeLAHE(uint32_t AAHE) const {
    return NumerosDeChamp(*FIndexAHE, &TypeRelationProfAHE::NumeroAHE, AAHE);
}

TCardinalDynArray TXiRelationProfAHE::RelationsDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseurAHE, &TypeRelationProfAHE::NumeroProfesseur, AProfesseur,
                          1);
}

TCardinalDynArray TXiRelationProfAHE::AHEDuProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray r = RelationsDuProfesseur(AProfesseur);
    // Turns link numbers into code numbers in place; they stay ascending because the index sorts
    // by code within the teacher.
    for (uint32_t &n : r) n = Get(n)->NumeroAHE;
    return r;
}

// Defined in this .cpp, so the template can be instantiated only by the methods below.
template <class F> TypeDuree TXiRelationProfAHE::Somme(uint32_t AProfesseur, F &&AGarder) const {
    TypeDuree r;
    for (const uint32_t n : RelationsDuProfesseur(AProfesseur)) {
        const TypeRelationProfAHE &lien = *GetArticleExistant(n);
        // The null test comes first because AGarder takes the code row by reference. With links of
        // 30, 45 and 20 whose last code row is missing, DureeAHETotale gives 75.
        if (const TypeAHE *ahe = FAHE.Get(lien.NumeroAHE); ahe && AGarder(*ahe))
            r.Valeur += lien.DureeAHE.Valeur;
    }
    return r;
}

TypeDuree TXiRelationProfAHE::DureeAHEDuGenre(uint32_t AProfesseur, TypeGenreAHE AGenre) const {
    return Somme(AProfesseur, [&](const TypeAHE &A) { return A.Genre == AGenre; });
}

TypeDuree TXiRelationProfAHE::DureeAHETotale(uint32_t AProfesseur) const {
    // Accepting every code still leaves out links without a code row, since Somme drops those
    // before asking.
    return Somme(AProfesseur, [](const TypeAHE &) { return true; });
}

TypeDuree TXiRelationProfAHE::DureeAHEEtablissementSelonOrigine(uint32_t AProfesseur,
                                                                bool ADepuisGEP) const {
    return Somme(AProfesseur, [&](const TypeAHE &A) {
        // A code counts only for the ADepuisGEP value that its DepuisGEP equals, so none is
        // counted under both.
        return A.Genre == TypeGenreAHE::Etablissement && A.DepuisGEP == ADepuisGEP;
    });
}
