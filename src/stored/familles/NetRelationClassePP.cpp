/*
 * Supplies the class and teacher references of the head-teacher relation and creates its table.
 * The array is all this relation adds to the shared conversion, since it has no plain values to
 * copy.
 */
#include "stored/familles/NetRelationClassePP.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/professeurs/Professeur.h"

#include "data/net/NetBase.h"

// Both rows end with true: a record without its class or its teacher has no meaning.
const TReferenceVuz<TypeRelationClassePP, TypeNetRelationClassePP>
    TDescriptionNetRelationClassePP::References[2] = {
        {&TypeRelationClassePP::NumeroClasse, &TypeNetRelationClassePP::IdentClasse,
         &TableVuz<&TBaseViVur::XiClasse>, true},
        {&TypeRelationClassePP::NumeroProfesseur, &TypeNetRelationClassePP::IdentProfesseur,
         &TableVuz<&TBaseViVur::XiProfesseur>, true}};

TNetXi *TInstanciateurRelationClassePP::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                   uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationClassePP>(),
                               TXiRelationClassePP::ClassType(), QStringLiteral("RELATIONCLASSEPP"),
                               TypeVersion{24, 0, 0, 0}, ATaille, AOption, false);
}
