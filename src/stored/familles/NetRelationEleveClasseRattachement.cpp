/*
 * Supplies the pupil and class references of a dated attachment and creates its table. The shared
 * relation base translates the two links from this array, while the dates go through
 * CopierValeurs.
 */
#include "stored/familles/NetRelationEleveClasseRattachement.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"

#include "data/net/NetBase.h"

// Both links are required; neither the pupil nor the class may be left out.
const TReferenceVuz<TypeRelationEleveClasseRattachement, TypeNetRelationEleveClasseRattachement>
    TDescriptionNetRelationEleveClasseRattachement::References[2] = {
        {&TypeRelationEleveClasseRattachement::NumeroEleve,
         &TypeNetRelationEleveClasseRattachement::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>,
         true},
        {&TypeRelationEleveClasseRattachement::NumeroClasse,
         &TypeNetRelationEleveClasseRattachement::IdentClasse, &TableVuz<&TBaseViVur::XiClasse>,
         true}};

TNetXi *TInstanciateurRelationEleveClasseRattachement::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    // The minimum is 27 for each product, so a base at 26, which already has the grant relations,
    // is below this one.
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationEleveClasseRattachement>(),
                               TXiRelationEleveClasseRattachement::ClassType(),
                               QStringLiteral("RELATIONELEVECLASSERATTACHEMENT"),
                               TypeVersion{27, 0, 0, 0}, ATaille, AOption, false);
}
