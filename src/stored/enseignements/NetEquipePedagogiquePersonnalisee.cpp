#include "stored/enseignements/NetEquipePedagogiquePersonnalisee.h"

#include "school/classes/Classe.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetEquipePedagogiquePersonnalisee, RS_GenreRessource, "Ressource")

using TEquipePerso = TypeEquipePedagogiquePersonnalisee;
using TNetEquipePerso = TypeNetEquipePedagogiquePersonnalisee;

const TReferenceVuz<TEquipePerso, TNetEquipePerso>
    TDescriptionNetEquipePedagogiquePersonnalisee::References[1] = {
        {&TEquipePerso::NumeroClasse, &TNetEquipePerso::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true}};
const TReferenceGenreVuz<TEquipePerso, TNetEquipePerso>
    TDescriptionNetEquipePedagogiquePersonnalisee::Genres[1] = {
        {&TEquipePerso::NumeroRessource, &TNetEquipePerso::IdentRessource,
         &GenreDeVuz<TEquipePerso, &TEquipePerso::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>, TEnsembleGenresVuz::Premiers(NombreGenresRessource),
         &NetEquipePedagogiquePersonnalisee_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurEquipePedagogiquePersonnalisee::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetEquipePedagogiquePersonnalisee>(),
                               TXiEquipePedagogiquePersonnalisee::ClassType(),
                               QStringLiteral("EQUIPEPEDAGOGIQUEPERSONNALISEE"),
                               TypeVersion{2017, 0, 0, 0}, ATaille, AOption, false);
}
