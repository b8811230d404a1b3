#include "school/synchro/InfosConnexion.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

TXiInfosConnexion_Base::TXiInfosConnexion_Base(
    TXiEleve &AEleves, TXiInspecteurPedagogique &AInspecteurs, TXiMaitreDeStage &AMaitresDeStage,
    TXiPersonnel &APersonnels, TXiProfesseur &AProfesseurs, TXiResponsable &AResponsables)
    : TXiClientServeur(u"TXiInfosConnexion"_s), FEleves(AEleves), FInspecteurs(AInspecteurs),
      FMaitresDeStage(AMaitresDeStage), FPersonnels(APersonnels), FProfesseurs(AProfesseurs),
      FResponsables(AResponsables) {
    FIndexIndividu = CreerIndex(true, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexConnexion =
        CreerIndex(false, {u"!DerniereConnexion"_s, u"GenreIndividu"_s, u"NumeroIndividu"_s});
    Referencements().ProposerIndex(*FIndexIndividu);
}

void TXiInfosConnexion_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

uint32_t TXiInfosConnexion::NumeroInfosConnexion(TypeGenreIndividuAuteur AGenre,
                                                 uint32_t ANumero) const {
    TypeInfosConnexion cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = ANumero;
    return FIndexIndividu->NumeroDeCle(&cle);
}
