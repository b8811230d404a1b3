#include "stored/cahierdetextes/NetRelationDossierProgressionElement.h"

#include "stored/socle/ChoixForme.h"

#include "school/cahierdetextes/DossierProgression.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

TAV_RESSOURCE(NetRelationDossierProgressionElement, RS_GenreElementCDT, "ElementCDT")

const TReferenceVuz<TypeRelationDossierProgressionElement, TypeNetRelationDossierProgressionElement>
    TDescriptionNetRelationDossierProgressionElement::References[2] = {
        {&TypeRelationDossierProgressionElement::NumeroDossierProgression,
         &TypeNetRelationDossierProgressionElement::IdentDossierProgression,
         &TableVuz<&TBaseViVur::XiDossierProgression>, true},
        {&TypeRelationDossierProgressionElement::NumeroProfesseur,
         &TypeNetRelationDossierProgressionElement::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};
const TReferenceGenreVuz<TypeRelationDossierProgressionElement,
                         TypeNetRelationDossierProgressionElement>
    TDescriptionNetRelationDossierProgressionElement::Genres[1] = {
        {&TypeRelationDossierProgressionElement::NumeroElementCDT,
         &TypeNetRelationDossierProgressionElement::IdentElementCDT,
         &GenreDeVuz<TypeRelationDossierProgressionElement,
                     &TypeRelationDossierProgressionElement::GenreElementCDT>,
         &TableDeGenreVuz<TypeGenreElementCDT>, TEnsembleGenresVuz::Premiers(2),
         &NetRelationDossierProgressionElement_RS_GenreElementCDT, true, false, false}};

TNetXi *TInstanciateurRelationDossierProgressionElement::Instancier(TNetBase &ABase,
                                                                    uint32_t ATaille,
                                                                    uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationDossierProgressionElement>(),
                               TXiRelationDossierProgressionElement::ClassType(),
                               QStringLiteral("RELATIONDOSSIERPROGRESSIONELEMENT"),
                               TypeVersion{20, 0, 0, 0}, ATaille, AOption, false);
}
