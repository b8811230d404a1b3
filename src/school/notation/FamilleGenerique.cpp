/*
 * Sets up the table of comment families and answers which families a given teacher owns. The
 * constructor builds the indexes, DeclarerReferencements ties each row to the teachers' table, and
 * the lookup reads the index on the teacher's number.
 */
#include "school/notation/FamilleGenerique.h"

#include "data/tables/references/Referencement.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiFamilleGenerique_Base::TXiFamilleGenerique_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiFamilleGenerique"_s), FProfesseurs(AProfesseurs) {
    // Two names differing by case only are two families; the "^" key orders them together.
    DefinirComparateurChamp(*this, u"Libelle"_s, &ComparerTexteAvecCasse);
    FIndexGenreLibelleProfesseur =
        CreerIndex(true, {u"Genre"_s, u"Libelle"_s, u"NumeroProfesseur"_s});
    FIndexGenreLibelleSansCasseProfesseur =
        CreerIndex(false, {u"Genre"_s, u"Libelle^"_s, u"NumeroProfesseur"_s});
    FIndexProfesseur = CreerIndex(false, {u"NumeroProfesseur"_s});
    Referencements().ProposerIndex(*FIndexProfesseur);
}

void TXiFamilleGenerique_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // Teacher 0 is a legal owner, the school, hence true here; the links in LienSocle.cpp, whose
    // pillar is required, pass false.
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, true);
}

TCardinalDynArray TXiFamilleGenerique::FamillesDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeFamilleGenerique::NumeroProfesseur, AProfesseur);
}
