/*
 * Writes orientation texts in two ways. For a single text, a level and an orientation are turned
 * into the number of the relation linking them, and that relation leads to the nature or level
 * label. For a list, a relation table or the orientation queries supply numbers, and Joindre turns
 * each into a label through the function it is given. Records not found in the relation, specialty
 * or orientation tables give an empty label.
 */
#include "queries/orientation/RequetesVisuOrientation.h"

#include "core/conteneurs/EnsembleCardinal.h"
#include "core/conteneurs/TableauxDynamiques.h"
#include "school/classes/Niveau.h"
#include "school/eleves/LV1.h"
#include "school/eleves/RelationEtablissementLV1.h"
#include "school/requetes/RequetesOrientation.h"
#include "school/suivi/Nature.h"
#include "school/suivi/Option.h"
#include "school/suivi/Orientation.h"
#include "school/suivi/RelationOrientationEtablissement.h"
#include "school/suivi/RelationOrientationNiveau.h"
#include "school/suivi/RelationSpecialiteEtablissement.h"
#include "school/suivi/RelationSpecialiteOption.h"
#include "school/suivi/Specialite.h"

namespace {
// Common end of the list methods: the caller supplies the numbers and the way to label one of
// them.
template <class F>
QString Joindre(const QList<uint32_t> &ANumeros, F &&ALibelle, const QString &ASeparateur) {
    // The span only points into the list and copies nothing. A list passed as a temporary lives
    // until the calling expression ends, so the view stays valid during the join. The cast is
    // there because the list's size is signed and the span's is not.
    return TDynArray::ChaineDesLibellesArticles(
        std::span<const uint32_t>(ANumeros.constData(), size_t(ANumeros.size())),
        std::forward<F>(ALibelle), ASeparateur, false);
}
} // namespace

QString TRequetesVisuOrientation::StrNatureDeRelation(uint32_t ARelation) const {
    // The nature is held by the relation and not by the orientation, so one orientation can have a
    // different nature at each level.
    const TypeRelationOrientationNiveau *r = FOrientationsNiveaux.Get(ARelation);
    return r ? FNatures.GetLibelle(r->NumeroNature) : QString();
}

QString TRequetesVisuOrientation::StrNiveauDeRelation(uint32_t ARelation) const {
    const TypeRelationOrientationNiveau *r = FOrientationsNiveaux.Get(ARelation);
    return r ? FNiveaux.GetLibelle(r->NumeroNiveau) : QString();
}

QString TRequetesVisuOrientation::StrNature(uint32_t ANiveau, uint32_t AOrientation) const {
    // The pair is resolved to a relation number first; a number the table doesn't know then gives
    // an empty text in StrNatureDeRelation.
    return StrNatureDeRelation(FOrientationsNiveaux.NumeroRelation(ANiveau, AOrientation));
}

QString TRequetesVisuOrientation::StrNiveau(uint32_t ANiveau, uint32_t AOrientation) const {
    return StrNiveauDeRelation(FOrientationsNiveaux.NumeroRelation(ANiveau, AOrientation));
}

QString TRequetesVisuOrientation::StrNiveauxDOrientationNumero(uint32_t AOrientation,
                                                               const QString &ASeparateur) const {
    // The set holds relation numbers, not level numbers, so two relations leading to the same
    // level write its label twice.
    TypeEnsembleCardinal relations;
    for (const uint32_t r : FOrientationsNiveaux.RelationsDeLOrientation(AOrientation))
        relations.Add(r);
    return Joindre(
        relations.Items(), [this](uint32_t ARelation) { return StrNiveauDeRelation(ARelation); },
        ASeparateur);
}

QString TRequetesVisuOrientation::StrNaturesDOrientationNumero(uint32_t AOrientation,
                                                               const QString &ASeparateur) const {
    // The relations are gathered just as in StrNiveauxDOrientationNumero, so for one orientation
    // both lists have the same order and the second nature belongs to the second level.
    TypeEnsembleCardinal relations;
    for (const uint32_t r : FOrientationsNiveaux.RelationsDeLOrientation(AOrientation))
        relations.Add(r);
    return Joindre(
        relations.Items(), [this](uint32_t ARelation) { return StrNatureDeRelation(ARelation); },
        ASeparateur);
}

QString TRequetesVisuOrientation::StrSpecialitesDOptionNumero(uint32_t AOption,
                                                              const QString &ASeparateur) const {
    // A relation may name a specialty the table no longer finds; the test gives it an empty label
    // instead of reading through a null pointer.
    const auto libelle = [this](uint32_t ASpecialite) {
        const TypeSpecialite *s = FSpecialites.Get(ASpecialite);
        return s ? s->Libelle : QString();
    };
    return Joindre(FSpecialitesOptions.SpecialitesDeLOption(AOption).Items(), libelle, ASeparateur);
}

QString
TRequetesVisuOrientation::StrOrientationsDEtablissementNumero(uint32_t AEtablissement,
                                                              const QString &ASeparateur) const {
    // An orientation not found keeps its place in the list with an empty label.
    const auto libelle = [this](uint32_t AOrientation) {
        const TypeOrientation *o = FOrientations.Get(AOrientation);
        return o ? o->Libelle : QString();
    };
    return Joindre(FOrientationsEtablissements.OrientationsDeLEtablissement(AEtablissement).Items(),
                   libelle, ASeparateur);
}

QString
TRequetesVisuOrientation::StrSpecialitesDetablissementNumero(uint32_t AEtablissement,
                                                             const QString &ASeparateur) const {
    // Labels a specialty as StrSpecialitesDOptionNumero does; only the source of the numbers
    // differs, here the specialties tied to the establishment.
    const auto libelle = [this](uint32_t ASpecialite) {
        const TypeSpecialite *s = FSpecialites.Get(ASpecialite);
        return s ? s->Libelle : QString();
    };
    return Joindre(FSpecialitesEtablissements.SpecialitesDeLEtablissement(AEtablissement).Items(),
                   libelle, ASeparateur);
}

QString TRequetesVisuOrientation::StrOptionsDEtablissementNumero(uint32_t AEtablissement,
                                                                 const QString &ASeparateur) const {
    // The options come from the orientation queries and not from a relation table held here, and
    // they arrive directly as a list of numbers.
    return Joindre(
        FRequetesOrientation.OptionsDeLEtablissement(AEtablissement),
        [this](uint32_t AOption) { return FOptions.GetLibelle(AOption); }, ASeparateur);
}

QString TRequetesVisuOrientation::StrLV1DEtablissementNumero(uint32_t AEtablissement,
                                                             const QString &ASeparateur) const {
    // The relation gives the languages' numbers, and the language table gives their labels.
    return Joindre(
        FEtablissementsLV1.LV1DEtablissement(AEtablissement).Items(),
        [this](uint32_t ALV1) { return FLV1.GetLibelle(ALV1); }, ASeparateur);
}
