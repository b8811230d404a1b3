/*
 * Sets up the in-memory working table of sub-subject averages and finds a row by its four-part
 * key. The lookup fills only the key fields of a blank record, because the index compares nothing
 * else.
 */
#include "school/notation/CalculeMoyenneSousMatiere.h"

using namespace Qt::StringLiterals;

TXiMoyenneSousMatiere::TXiMoyenneSousMatiere() : TXiC(u"TXiMoyenneSousMatiere"_s) {
    FIndexCle = CreerIndex(true, {u"NumeroMatiere"_s, u"NumeroSousMatiere"_s, u"NumeroGroupe"_s,
                                  u"NumeroProfesseur"_s});
}

uint32_t TXiMoyenneSousMatiere::NumeroDeCle(uint32_t AMatiere, uint32_t ASousMatiere,
                                            uint32_t AGroupe, uint32_t AProfesseur) const {
    TypeMoyenneSousMatiere cle{};
    cle.NumeroMatiere = AMatiere;
    cle.NumeroSousMatiere = ASousMatiere;
    cle.NumeroGroupe = AGroupe;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexCle->NumeroDeCle(&cle);
}
