/*
 * Supplies the references of a communication and makes its stored table. The table of references
 * links each row number to the stored identifier and to the table where it is looked up; the
 * converter class takes it from the description declared in the header.
 */
#include "stored/viescolaire/NetCommunication.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/viescolaire/LettreEnvoyee.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/SMSType.h"

#include "data/net/NetBase.h"

// The size is also written in the header, so a sixth reference means changing both. The final
// value marks the pupil alone as required; the media, staff member, letter sent and SMS type may
// be missing.
const TReferenceVuz<TypeCommunication, TypeNetCommunication>
    TDescriptionNetCommunication::References[5] = {
        {&TypeCommunication::NumeroEleve, &TypeNetCommunication::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeCommunication::NumeroMedia, &TypeNetCommunication::IdentMedia,
         &TableVuz<&TBaseViVur::XiMedia>, false},
        {&TypeCommunication::NumeroPersonnel, &TypeNetCommunication::IdentPersonnel,
         &TableVuz<&TBaseViVur::XiPersonnel>, false},
        {&TypeCommunication::NumeroLettreEnvoyee, &TypeNetCommunication::IdentLettreEnvoyee,
         &TableVuz<&TBaseViVur::XiLettreEnvoyee>, false},
        {&TypeCommunication::NumeroSMSType, &TypeNetCommunication::IdentSMSType,
         &TableVuz<&TBaseViVur::XiSMSType>, false}};

TNetXi *TInstanciateurCommunication::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                uint8_t AOption) {
    return ABase.CreerNetTable(ClasseNetXi<TNetCommunication>(), TXiCommunication::ClassType(),
                               QStringLiteral("COMMUNICATION"),
                               VersionMinSelonProduit(ABase.Produit(), {{PKV_DIZUDO, {20, 0, 0, 0}},
                                                                        {PKV_TAV, {20, 0, 0, 0}}}),
                               ATaille, AOption, false);
}
