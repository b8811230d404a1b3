/*
 * Attaches external files to incidents. Both lookups depend on the unique index created in the
 * constructor: the exact pair gives a row number, while the list for an incident reads the same
 * index by its first field and turns each row into its file number. The index on the file alone is
 * offered to the reference registry along with the unique one.
 */
#include "school/viescolaire/RelationIncidentFichierExterne.h"

#include "data/tables/references/Referencement.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/Incident.h"

using namespace Qt::StringLiterals;

using TypeLien = TypeRelationIncidentFichierExterne;

TXiRelationIncidentFichierExterne::TXiRelationIncidentFichierExterne(TXiFichierExterne &AFichiers,
                                                                     TXiIncident &AIncidents)
    : TXiClientServeur(u"TXiRelationIncidentFichierExterne"_s), FFichiers(AFichiers),
      FIncidents(AIncidents) {
    FIndexIncidentFichier = CreerIndex(true, {u"NumeroIncident"_s, u"NumeroFichierExterne"_s});
    FIndexFichier = CreerIndex(false, {u"NumeroFichierExterne"_s});
    for (auto *index : {FIndexIncidentFichier, FIndexFichier})
        Referencements().ProposerIndex(*index);
}

void TXiRelationIncidentFichierExterne::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroFichierExterne"_s}, &FFichiers, false);
    DeclarerReferencement({u"NumeroIncident"_s}, &FIncidents, false);
}

uint32_t TXiRelationIncidentFichierExterne::RelationIncidentFichier(uint32_t AIncident,
                                                                    uint32_t AFichier) const {
    // Zeroed first, then filled by name, so Ident and Libelle stay empty; they are not part of the
    // key.
    TypeLien cle{};
    cle.NumeroIncident = AIncident;
    cle.NumeroFichierExterne = AFichier;
    return FIndexIncidentFichier->NumeroDeCle(&cle);
}

TypeListeCardinal TXiRelationIncidentFichierExterne::FichiersDIncident(uint32_t AIncident) const {
    // Rows are read without a null test because their numbers come from this table's own index.
    // Rows keyed (3, 8) and (3, 11) give 8, then 11; an incident with no rows gives an empty list.
    TypeListeCardinal r;
    // The key's order is the files' order.
    for (const uint32_t n :
         NumerosDeChamp(*FIndexIncidentFichier, &TypeLien::NumeroIncident, AIncident, 1))
        r.Append(Get(n)->NumeroFichierExterne);
    return r;
}
