/*
 * Maps postponed punishments for two stored layouts and creates the table with the one that fits
 * the base's version. One template describes the place and the two supervisors for both layouts,
 * and each description copies its three entries from it. Instancier picks the layout and the
 * product's minimum version separately.
 */
#include "stored/viescolaire/NetReportPunition.h"

#include "stored/socle/ChoixForme.h"

#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/LieuDossier.h"

#include "data/net/NetBase.h"

namespace {

// The three optional references, the same in both layouts.
template <class TNet>
constexpr TReferenceVuz<TypeReportPunition, TNet> ReferencesReportPunition[3] = {
    {&TypeReportPunition::NumeroLieuDossier, &TNet::IdentLieuDossier,
     &TableVuz<&TBaseViVur::XiLieuDossier>, false},
    {&TypeReportPunition::NumeroPersonnelSurveillant, &TNet::IdentPersonnelSurveillant,
     &TableVuz<&TBaseViVur::XiPersonnel>, false},
    {&TypeReportPunition::NumeroProfesseurSurveillant, &TNet::IdentProfesseurSurveillant,
     &TableVuz<&TBaseViVur::XiProfesseur>, false}};

} // namespace

const TReferenceVuz<TypeReportPunition, TypeNetReportPunition>
    TDescriptionNetReportPunition::References[3] = {
        ReferencesReportPunition<TypeNetReportPunition>[0],
        ReferencesReportPunition<TypeNetReportPunition>[1],
        ReferencesReportPunition<TypeNetReportPunition>[2]};

// The entries cannot be shared with the array above, as a pointer to a member is tied to its
// record type; the template is instantiated again for the older record.
const TReferenceVuz<TypeReportPunition, TypeNetReportPunitionAvant26_0_0>
    TDescriptionNetReportPunitionAvant26_0_0::References[3] = {
        ReferencesReportPunition<TypeNetReportPunitionAvant26_0_0>[0],
        ReferencesReportPunition<TypeNetReportPunitionAvant26_0_0>[1],
        ReferencesReportPunition<TypeNetReportPunitionAvant26_0_0>[2]};

TNetXi *TInstanciateurReportPunition::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                 uint8_t AOption) {
    // The bound is exclusive: a base at 25 gets the older class, a base at 26 the current one. The
    // minimum version is a separate test, so a Dorvane base at 15 stores this table in the older
    // layout, while a Dizudo base at 15 is below its floor of 20.
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(), {{{26}, ClasseNetXi<TNetReportPunitionAvant26_0_0>()}},
                     ClasseNetXi<TNetReportPunition>()),
        TXiReportPunition::ClassType(), QStringLiteral("REPORTPUNITION"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {12, 0, 0, 0}}}),
        ATaille, AOption, false);
}
