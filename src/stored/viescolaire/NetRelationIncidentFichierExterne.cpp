/*
 * Supplies the reference table linking an incident to an attached file, and creates the stored
 * table. The label is not a reference and is copied separately by the description.
 */
#include "stored/viescolaire/NetRelationIncidentFichierExterne.h"

#include "stored/socle/ChoixForme.h"

#include "school/etablissement/FichierExterne.h"
#include "school/viescolaire/Incident.h"

#include "data/net/NetBase.h"

// Both entries end in true: an attachment requires its incident as well as its external file. Each
// stored identifier is looked up in the table named beside it.
const TReferenceVuz<TypeRelationIncidentFichierExterne, TypeNetRelationIncidentFichierExterne>
    TDescriptionNetRelationIncidentFichierExterne::References[2] = {
        {&TypeRelationIncidentFichierExterne::NumeroIncident,
         &TypeNetRelationIncidentFichierExterne::IdentIncident, &TableVuz<&TBaseViVur::XiIncident>,
         true},
        {&TypeRelationIncidentFichierExterne::NumeroFichierExterne,
         &TypeNetRelationIncidentFichierExterne::IdentFichierExterne,
         &TableVuz<&TBaseViVur::XiFichierExterne>, true}};

TNetXi *TInstanciateurRelationIncidentFichierExterne::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                 uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetRelationIncidentFichierExterne>(),
                               TXiRelationIncidentFichierExterne::ClassType(),
                               QStringLiteral("RELATIONINCIDENTFICHIEREXTERNE"),
                               TypeVersion{25, 0, 0, 0}, ATaille, AOption, false);
}
