/*
 * Declares the two stored layouts of a teaching progression and the single description template
 * that serves both. The template copies the plain values and lists the two references, and the
 * relation classes use it to convert records. The layouts differ by the Publication flag alone.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/base/BaseViVur.h"
#include "school/cahierdetextes/Progression.h"

#include <QString>

#include <cstdint>

// "PROGRESSION": a teaching progression, its level and subject required.
struct TypeNetProgression {
    uint32_t Ident;
    QString Titre;
    uint32_t IdentNiveau;
    uint32_t IdentMatiere;
    QString ReferenceBO;
    bool EstPublic;
    bool Publication;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProgression, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(EstPublic), TAV_CHAMP(Publication))

// Before 2017: not yet published.
struct TypeNetProgressionAvant2017 {
    uint32_t Ident;
    QString Titre;
    uint32_t IdentNiveau;
    uint32_t IdentMatiere;
    QString ReferenceBO;
    bool EstPublic;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetProgressionAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(Titre),
                             TAV_CHAMP(IdentNiveau), TAV_CHAMP(IdentMatiere),
                             TAV_CHAMP(ReferenceBO), TAV_CHAMP(EstPublic))

template <class TNet> struct TDescriptionNetProgressionDe {
    // Defined further down in this header since it belongs to a template: each layout gets its own
    // list, built from its own members.
    static const TReferenceVuz<TypeProgression, TNet> References[2];
    static void CopierValeurs(const TNet &ADe, TypeProgression &AVers) {
        AVers.Titre = ADe.Titre;
        AVers.ReferenceBO = ADe.ReferenceBO;
        AVers.EstPublic = ADe.EstPublic;
        // Tests at compile time whether the layout has the field. The older one does not, so its
        // progressions are read as not published, and the branch naming the missing field is
        // discarded.
        if constexpr (requires { ADe.Publication; })
            AVers.Publication = ADe.Publication;
        else
            AVers.Publication = false;
    }
    // Names Publication without a test, which the older layout lacks. That compiles because a
    // member of a class template is instantiated only when used, so this copy must not be called
    // for that layout.
    static void CopierValeurs(const TypeProgression &ADe, TNet &AVers) {
        AVers.Titre = ADe.Titre;
        AVers.ReferenceBO = ADe.ReferenceBO;
        AVers.EstPublic = ADe.EstPublic;
        AVers.Publication = ADe.Publication;
    }
};

// Level and subject are both required, as the final true says.
template <class TNet>
const TReferenceVuz<TypeProgression, TNet> TDescriptionNetProgressionDe<TNet>::References[2] = {
    {&TypeProgression::NumeroNiveau, &TNet::IdentNiveau, TableVuz<&TBaseViVur::XiNiveau>, true},
    {&TypeProgression::NumeroMatiere, &TNet::IdentMatiere, TableVuz<&TBaseViVur::XiMatiere>, true}};

class TNetProgression : public TNetRelationVuz<TypeProgression, TypeNetProgression,
                                               TDescriptionNetProgressionDe<TypeNetProgression>> {
    TAV_CLASSE(TNetProgression, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Built on the relation class for older layouts, with the same description template as the current
// one.
class TNetProgressionAvant2017
    : public TNetRelationAncienneVuz<TypeProgression, TypeNetProgressionAvant2017,
                                     TDescriptionNetProgressionDe<TypeNetProgressionAvant2017>> {
    TAV_CLASSE(TNetProgressionAvant2017, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20.
struct TInstanciateurProgression {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
