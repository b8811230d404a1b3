/*
 * Translates a pupil's level in a pillar between its school record and two stored layouts, the
 * current one and the one without a marking period. Instancier picks the net class from the base
 * version when it creates the table. Each class then works from its own description: a reference
 * list that pairs identifiers, and a CopierValeurs for the remaining values. Both layouts end in
 * the same school record, so code that uses it need not know which one was read.
 */
#include "stored/notation/NetRelationElevePilierDeCompetence.h"

#include "stored/socle/ChoixForme.h"

#include "school/classes/Eleve.h"
#include "school/cours/PilierDeCompetence.h"
#include "school/enseignements/Service.h"
#include "school/notation/NiveauDAcquisition.h"
#include "school/notation/Palier.h"
#include "school/notation/PeriodeNotation.h"

#include "data/net/NetBase.h"

// Pupil, pillar and stage have true as their last flag; service, acquisition level and marking
// period have false. The older list below keeps the same flags for the five references it shares
// with this one.
const TReferenceVuz<TypeRelationElevePilierDeCompetence, TypeNetRelationElevePilierDeCompetence>
    TDescriptionNetRelationElevePilierDeCompetence::References[6] = {
        {&TypeRelationElevePilierDeCompetence::NumeroEleve,
         &TypeNetRelationElevePilierDeCompetence::IdentEleve, &TableVuz<&TBaseViVur::XiEleve>,
         true},
        {&TypeRelationElevePilierDeCompetence::NumeroPilierDeCompetence,
         &TypeNetRelationElevePilierDeCompetence::IdentPilierDeCompetence,
         &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true},
        {&TypeRelationElevePilierDeCompetence::NumeroPalier,
         &TypeNetRelationElevePilierDeCompetence::IdentPalier, &TableVuz<&TBaseViVur::XiPalier>,
         true},
        {&TypeRelationElevePilierDeCompetence::NumeroService,
         &TypeNetRelationElevePilierDeCompetence::IdentService, &TableVuz<&TBaseViVur::XiService>,
         false},
        {&TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition,
         &TypeNetRelationElevePilierDeCompetence::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false},
        {&TypeRelationElevePilierDeCompetence::NumeroPeriodeNotation,
         &TypeNetRelationElevePilierDeCompetence::IdentPeriodeNotation,
         &TableVuz<&TBaseViVur::XiPeriodeNotation>, false}};
// The same references without the marking period, which this layout has no field for. A change to
// one of the shared rows above usually concerns this list too.
const TReferenceVuz<TypeRelationElevePilierDeCompetence,
                    TypeNetRelationElevePilierDeCompetenceAvant2017>
    TDescriptionNetRelationElevePilierDeCompetenceAvant2017::References[5] = {
        {&TypeRelationElevePilierDeCompetence::NumeroEleve,
         &TypeNetRelationElevePilierDeCompetenceAvant2017::IdentEleve,
         &TableVuz<&TBaseViVur::XiEleve>, true},
        {&TypeRelationElevePilierDeCompetence::NumeroPilierDeCompetence,
         &TypeNetRelationElevePilierDeCompetenceAvant2017::IdentPilierDeCompetence,
         &TableVuz<&TBaseViVur::XiPilierDeCompetence>, true},
        {&TypeRelationElevePilierDeCompetence::NumeroPalier,
         &TypeNetRelationElevePilierDeCompetenceAvant2017::IdentPalier,
         &TableVuz<&TBaseViVur::XiPalier>, true},
        {&TypeRelationElevePilierDeCompetence::NumeroService,
         &TypeNetRelationElevePilierDeCompetenceAvant2017::IdentService,
         &TableVuz<&TBaseViVur::XiService>, false},
        {&TypeRelationElevePilierDeCompetence::NumeroNiveauDAcquisition,
         &TypeNetRelationElevePilierDeCompetenceAvant2017::IdentNiveauDAcquisition,
         &TableVuz<&TBaseViVur::XiNiveauDAcquisition>, false}};
// Handles what the reference list cannot: the two plain values, and the one school field that has
// no stored counterpart here.
void TDescriptionNetRelationElevePilierDeCompetenceAvant2017::CopierValeurs(
    const TypeNetRelationElevePilierDeCompetenceAvant2017 &ADe,
    TypeRelationElevePilierDeCompetence &AVers) {
    AVers.Observation = ADe.Observation;
    AVers.Date = ADe.Date;
    // No row of the five-entry list fills this field, so it is set here to 0, meaning no period.
    // Without this line the record would keep whatever number it held before the copy.
    AVers.NumeroPeriodeNotation = 0;
}

TNetXi *TInstanciateurRelationElevePilierDeCompetence::Instancier(TNetBase &ABase, uint32_t ATaille,
                                                                  uint8_t AOption) {
    return ABase.CreerNetTable(
        ChoisirForme(ABase.VersionBase(),
                     {{{2017}, ClasseNetXi<TNetRelationElevePilierDeCompetenceAvant2017>()}},
                     ClasseNetXi<TNetRelationElevePilierDeCompetence>()),
        TXiRelationElevePilierDeCompetence::ClassType(),
        QStringLiteral("RELATIONELEVEPILIERDECOMPETENCE"),
        VersionMinSelonProduit(
            ABase.Produit(),
            {{PKV_DIZUDO, {20, 0, 0, 0}}, {PKV_TAV, {20, 0, 0, 0}}, {PKV_DORVANE, {10, 0, 0, 0}}}),
        ATaille, AOption, false);
}
