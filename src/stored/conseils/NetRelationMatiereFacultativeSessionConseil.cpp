/*
 * Supplies the reference table and the factory for the optional subjects of council sessions. The
 * table ties each number in memory to its stored identifier and to the base table that translates
 * between them. The factory registers the single layout.
 */
#include "stored/conseils/NetRelationMatiereFacultativeSessionConseil.h"

#include "stored/socle/ChoixForme.h"

#include "school/conseils/SessionConseil.h"
#include "school/cours/Matiere.h"

#include "data/net/NetBase.h"

// Both references carry true, as a row means nothing without its session and its subject.
const TReferenceVuz<TypeRelationMatiereFacultativeSessionConseil,
                    TypeNetRelationMatiereFacultativeSessionConseil>
    TDescriptionNetRelationMatiereFacultativeSessionConseil::References[2] = {
        {&TypeRelationMatiereFacultativeSessionConseil::NumeroSession,
         &TypeNetRelationMatiereFacultativeSessionConseil::IdentSession,
         &TableVuz<&TBaseViVur::XiSessionConseil>, true},
        {&TypeRelationMatiereFacultativeSessionConseil::NumeroMatiere,
         &TypeNetRelationMatiereFacultativeSessionConseil::IdentMatiere,
         &TableVuz<&TBaseViVur::XiMatiere>, true}};

TNetXi *TInstanciateurRelationMatiereFacultativeSessionConseil::Instancier(TNetBase &ABase,
                                                                           uint32_t ATaille,
                                                                           uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationMatiereFacultativeSessionConseil>(),
                               TXiRelationMatiereFacultativeSessionConseil::ClassType(),
                               QStringLiteral("RELATIONMATIEREFACULTATIVESESSIONCONSEIL"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
