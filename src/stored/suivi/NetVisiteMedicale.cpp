#include "stored/suivi/NetVisiteMedicale.h"

#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetVisiteMedicale, RS_GenreIndividu, "IndividuAuteur")

const TReferenceVuz<TypeVisiteMedicale, TypeNetVisiteMedicale>
    TDescriptionNetVisiteMedicale::References[1] = {{&TypeVisiteMedicale::NumeroEleve,
                                                     &TypeNetVisiteMedicale::IdentEleve,
                                                     &TableVuz<&TBaseViVur::XiEleve>, true}};
// Every author genre has its table, when the base registers one.
const TReferenceGenreVuz<TypeVisiteMedicale, TypeNetVisiteMedicale>
    TDescriptionNetVisiteMedicale::Genres[1] = {
        {&TypeVisiteMedicale::NumeroIndividu, &TypeNetVisiteMedicale::IdentIndividu,
         &GenreDeVuz<TypeVisiteMedicale, &TypeVisiteMedicale::GenreIndividu>,
         &TableDeGenreVuz<TypeGenreIndividuAuteur>, TEnsembleGenresVuz::Premiers(10),
         &NetVisiteMedicale_RS_GenreIndividu, false}};

TNetXi *TInstanciateurVisiteMedicale::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetVisiteMedicale>(), TXiVisiteMedicale::ClassType(),
                               QStringLiteral("VISITEMEDICALE"), TypeVersion{26, 0, 0, 0}, ATaille,
                               AOption, !(ABase.VersionBase() < TypeVersion{27}));
}
