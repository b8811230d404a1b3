/*
 * Links subjects to forecast alignments, one row per pair. Two indexes hold the same two fields in
 * opposite orders, so the links can be read from either side, and the unique one also finds the
 * link of an exact pair.
 */
#include "school/cours/AlignementMatierePrevisionnel.h"

#include "data/tables/references/Referencement.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeAlignementMatierePrevisionnel;

TXiAlignementMatierePrevisionnel_Base::TXiAlignementMatierePrevisionnel_Base(
    TXiAlignementPrevisionnel &AAlignements, TXiMatiere &AMatieres)
    : TXiClientServeur(u"TXiAlignementMatierePrevisionnel"_s), FAlignements(AAlignements),
      FMatieres(AMatieres) {
    // Unique, so a subject cannot be linked twice to one alignment. It serves both LiensDeMatiere
    // and NumeroLien.
    FIndexMatiereAlignement = CreerIndex(true, {u"NumeroMatiere"_s, u"NumeroAlignementPrev"_s});
    // Need not be unique itself: the index above already rules out a repeated pair.
    FIndexAlignementMatiere = CreerIndex(false, {u"NumeroAlignementPrev"_s, u"NumeroMatiere"_s});
    Referencements().ProposerIndex(*FIndexMatiereAlignement);
    Referencements().ProposerIndex(*FIndexAlignementMatiere);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroAlignementPrev"_s}, &FAlignements, false);
    DeclarerReferencement({u"NumeroMatiere"_s}, &FMatieres, false);
}

void TXiAlignementMatierePrevisionnel_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // The ban is declared only if the subject table has an empty subject; a 0 here means there is
    // no number to forbid.
    if (const uint32_t vide = FMatieres.NumeroMatiereVide())
        DeclarerValeurInterdite(u"NumeroMatiere"_s, vide);
}

// The links come ordered by subject number, the second field of the index.
TCardinalDynArray TXiAlignementMatierePrevisionnel::LiensDeAlignement(uint32_t AAlignement) const {
    return NumerosDeChamp(*FIndexAlignementMatiere, &TypeLien::NumeroAlignementPrev, AAlignement,
                          1);
}

TCardinalDynArray TXiAlignementMatierePrevisionnel::LiensDeMatiere(uint32_t AMatiere) const {
    return NumerosDeChamp(*FIndexMatiereAlignement, &TypeLien::NumeroMatiere, AMatiere, 1);
}

// Needs both numbers, since the key must match a whole pair; LiensDeMatiere and LiensDeAlignement
// search on one side only.
uint32_t TXiAlignementMatierePrevisionnel::NumeroLien(uint32_t AMatiere,
                                                      uint32_t AAlignement) const {
    TypeLien cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroAlignementPrev = AAlignement;
    return FIndexMatiereAlignement->NumeroDeCle(&cle);
}
