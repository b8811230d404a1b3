#include "stored/conseils/NetRelationClasseResponsable.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/familles/Responsable.h"

#include "data/net/NetBase.h"

const TReferenceVuz<TypeRelationClasseResponsable, TypeNetRelationClasseResponsable>
    TDescriptionNetRelationClasseResponsable::References[2] = {
        {&TypeRelationClasseResponsable::NumeroClasse,
         &TypeNetRelationClasseResponsable::IdentClasse, &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeRelationClasseResponsable::NumeroResponsable,
         &TypeNetRelationClasseResponsable::IdentResponsable, &TableVuz<&TBaseViVur::XiResponsable>,
         true}};

TNetXi *TInstanciateurRelationClasseResponsable::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                            uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationClasseResponsable>(),
                               TXiRelationClasseResponsable::ClassType(),
                               QStringLiteral("RELATIONCLASSERESPONSABLE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
