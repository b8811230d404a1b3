#include "school/enseignements/PanierRessourceKiosque.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypePanier = TypePanierRessourceKiosque;

TXiPanierRessourceKiosque_Base::TXiPanierRessourceKiosque_Base(TXiProfesseur &AProfesseurs)
    : TXiClientServeur(u"TXiPanierRessourceKiosque"_s), FProfesseurs(AProfesseurs) {
    // The kiosks' identifiers are compared exactly.
    for (const QString &champ : {u"IdKiosque"_s, u"IdRessourceAtomique"_s})
        DefinirComparateurChamp(*this, champ, &ComparerTexteAvecCasse);
    FIndexPanierRessource = CreerIndex(
        true, {u"NumeroIndividu"_s, u"GenreIndividu"_s, u"IdKiosque"_s, u"IdRessourceAtomique"_s});
    FIndexIndividu = CreerIndex(false, {u"NumeroIndividu"_s, u"GenreIndividu"_s});
}

void TXiPanierRessourceKiosque_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true, {GIA_Professeur});
}

uint32_t TXiPanierRessourceKiosque::NumeroDePanier(uint32_t ANumeroIndividu,
                                                   TypeGenreIndividuAuteur AGenreIndividu,
                                                   const QString &AIdKiosque,
                                                   const QString &AIdRessourceAtomique) const {
    TypePanier cle{};
    cle.NumeroIndividu = ANumeroIndividu;
    cle.GenreIndividu = AGenreIndividu;
    cle.IdKiosque = AIdKiosque;
    cle.IdRessourceAtomique = AIdRessourceAtomique;
    return FIndexPanierRessource->NumeroDeCle(&cle);
}

TCardinalDynArray TXiPanierRessourceKiosque::PaniersDeProfesseur(uint32_t ANumeroProfesseur) const {
    TypePanier cle{};
    cle.NumeroIndividu = ANumeroProfesseur;
    cle.GenreIndividu = GIA_Professeur;
    return FIndexIndividu->NumerosDeCle(&cle);
}
