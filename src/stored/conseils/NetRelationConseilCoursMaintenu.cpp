#include "stored/conseils/NetRelationConseilCoursMaintenu.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/ConseilDeClasse.h"
#include "school/cours/Cours.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationConseilCoursMaintenu, TypeNetRelationConseilCoursMaintenu>
    TDescriptionNetRelationConseilCoursMaintenu::References[2] = {
        {&TypeRelationConseilCoursMaintenu::NumeroConseil,
         &TypeNetRelationConseilCoursMaintenu::IdentConseil,
         &TableVuz<&TBaseViVur::XiConseilDeClasse>, true},
        {&TypeRelationConseilCoursMaintenu::NumeroCoursMaintenu,
         &TypeNetRelationConseilCoursMaintenu::IdentCoursMaintenu, &TableVuz<&TBaseViVur::XiCours>,
         true}};
const TReferenceVuz<TypeRelationConseilCoursMaintenu,
                    TypeNetRelationConseilCoursMaintenuAvant2017_0_0>
    TDescriptionNetRelationConseilCoursMaintenuAvant2017_0_0::References[2] = {
        {&TypeRelationConseilCoursMaintenu::NumeroConseil,
         &TypeNetRelationConseilCoursMaintenuAvant2017_0_0::IdentConseil,
         &TableVuz<&TBaseViVur::XiConseilDeClasse>, true},
        {&TypeRelationConseilCoursMaintenu::NumeroCoursMaintenu,
         &TypeNetRelationConseilCoursMaintenuAvant2017_0_0::IdentCoursMaintenu,
         &TableVuz<&TBaseViVur::XiCours>, true}};
const TReferenceVuz<TypeRelationConseilCoursMaintenu,
                    TypeNetRelationConseilCoursMaintenuAvant27_0_0>
    TDescriptionNetRelationConseilCoursMaintenuAvant27_0_0::References[2] = {
        {&TypeRelationConseilCoursMaintenu::NumeroConseil,
         &TypeNetRelationConseilCoursMaintenuAvant27_0_0::IdentConseil,
         &TableVuz<&TBaseViVur::XiConseilDeClasse>, true},
        {&TypeRelationConseilCoursMaintenu::NumeroCoursMaintenu,
         &TypeNetRelationConseilCoursMaintenuAvant27_0_0::IdentCoursMaintenu,
         &TableVuz<&TBaseViVur::XiCours>, true}};

TNetXi *TInstanciateurRelationConseilCoursMaintenu::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                               uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{27, 0, 0}, ClasseNetXi<TNetRelationConseilCoursMaintenuAvant27_0_0>()},
                      {{2017, 0, 0}, ClasseNetXi<TNetRelationConseilCoursMaintenuAvant2017_0_0>()}},
                     ClasseNetXi<TNetRelationConseilCoursMaintenu>()),
        TXiRelationConseilCoursMaintenu::ClassType(),
        QStringLiteral("RELATIONCONSEILCOURSMAINTENU"), TypeVersion{24, 0, 0, 0}, ATaille, AOption,
        false);
}
