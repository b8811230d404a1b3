#include "stored/cahierdetextes/NetRelationDetachementCDTRessource.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/DetachementCDT.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationDetachementCDTRessource, RS_GenreRessource, "Ressource")

const TReferenceVuz<TypeRelationDetachementCDTRessource, TypeNetRelationDetachementCDTRessource>
    TDescriptionNetRelationDetachementCDTRessource::References[2] = {
        {&TypeRelationDetachementCDTRessource::NumeroDetachementCDT,
         &TypeNetRelationDetachementCDTRessource::IdentDetachementCDT,
         &TableVuz<&TBaseViVur::XiDetachementCDT>, true},
        {&TypeRelationDetachementCDTRessource::NumeroMatiere,
         &TypeNetRelationDetachementCDTRessource::IdentMatiere, &TableVuz<&TBaseViVur::XiMatiere>,
         true}};
const TReferenceGenreVuz<TypeRelationDetachementCDTRessource,
                         TypeNetRelationDetachementCDTRessource>
    TDescriptionNetRelationDetachementCDTRessource::Genres[1] = {
        {&TypeRelationDetachementCDTRessource::NumeroRessource,
         &TypeNetRelationDetachementCDTRessource::IdentRessource,
         &GenreDeVuz<TypeRelationDetachementCDTRessource,
                     &TypeRelationDetachementCDTRessource::GenreRessource>,
         &TableDeGenreVuz<TypeGenreRessource>,
         GenresVuz(TypeGenreRessource::Professeur, TypeGenreRessource::Groupe,
                   TypeGenreRessource::Classe, TypeGenreRessource::PartieDivision,
                   TypeGenreRessource::Salle, TypeGenreRessource::Personnel,
                   TypeGenreRessource::Materiel),
         &NetRelationDetachementCDTRessource_RS_GenreRessource, true, false, false}};

TNetXi *TInstanciateurRelationDetachementCDTRessource::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDetachementCDTRessource>(),
                               TXiRelationDetachementCDTRessource::ClassType(),
                               QStringLiteral("RELATIONDETACHEMENTCDTRESSOURCE"),
                               TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
}
