/*
 * Records which teacher teaches which subject and lists the pairs from either side. The index on
 * the teacher puts the main subject first, the one on the subject is unique and also finds a
 * single pair. The lists of teachers and subjects take the lists of relations and replace each
 * relation by the number at its other end, so they keep the same order.
 */
#include "school/enseignements/RelationProfMatiere.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiRelationProfMatiere_Base::TXiRelationProfMatiere_Base(TXiMatiere &AMatieres,
                                                         TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiRelationProfMatiere"_s), FMatieres(AMatieres),
      FProfesseurs(AProfesseurs) {
    // The "!" reverses the flag so that true comes first: a teacher with subjects 3, 7 and 9,
    // where 7 is the main one, gets 7, 3, 9.
    FIndexProfPrincipaleMatiere =
        CreerIndex(false, {u"NumeroProf"_s, u"!MatierePrincipale"_s, u"NumeroMatiere"_s});
    FIndexMatiereProf = CreerIndex(true, {u"NumeroMatiere"_s, u"NumeroProf"_s});
    Referencements().ProposerIndex(*FIndexProfPrincipaleMatiere);
    Referencements().ProposerIndex(*FIndexMatiereProf);
}

void TXiRelationProfMatiere_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
    DeclarerReferencement({u"NumeroProf"_s}, &FProfesseurs, false);
}

void TXiRelationProfMatiere_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // Declared just when the reserved row exists; a number of 0 skips the declaration.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
    if (const uint32_t vide = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProf"_s, vide);
}

uint32_t TXiRelationProfMatiere::NumeroRelationMatiereProf(uint32_t AMatiere,
                                                           uint32_t AProfesseur) const {
    // The record holds the teacher before the subject, the reverse of this method's parameters;
    // both are uint32_t, so a swap would compile unnoticed.
    const TypeRelationProfMatiere cle{0, AProfesseur, AMatiere, false, false};
    return FIndexMatiereProf->NumeroDeCle(&cle);
}

TCardinalDynArray TXiRelationProfMatiere::RelationsProfDeLaMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereProf, &TypeRelationProfMatiere::NumeroMatiere, AMatiere, 1);
}

TCardinalDynArray TXiRelationProfMatiere::RelationsDuProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfPrincipaleMatiere, &TypeRelationProfMatiere::NumeroProf,
                          AProfesseur, 1);
}

TCardinalDynArray TXiRelationProfMatiere::ProfesseursDeLaMatiere(uint32_t AMatiere) const {
    TCardinalDynArray r = RelationsProfDeLaMatiere(AMatiere);
    for (uint32_t &n : r) n = Get(n)->NumeroProf;
    return r;
}

TCardinalDynArray TXiRelationProfMatiere::MatieresDuProfesseur(uint32_t AProfesseur) const {
    TCardinalDynArray r = RelationsDuProfesseur(AProfesseur);
    for (uint32_t &n : r) n = Get(n)->NumeroMatiere;
    return r;
}
