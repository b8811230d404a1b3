/*
 * Declares the sub-items of competences in two stored layouts, served by one description template
 * instead of two separate descriptions. The template is instantiated with each record type, and a
 * compile-time test settles the single field whose source differs, the origin. Both table classes
 * produce the same TypeSousItem, and the instantiator selects one by base version.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/base/BaseViVur.h"
#include "school/notation/SousItem.h"

#include <QString>

#include <cstdint>

// "SOUSITEM": the sub-items of the competences, the competence optional.
struct TypeNetSousItem {
    uint32_t Ident;
    uint32_t IdentCompetence;
    QString Libelle;
    QString Code;
    int32_t Ordre;
    QString IdSousItem;
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSousItem, TAV_CHAMP(Ident), TAV_CHAMP(IdentCompetence),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Code), TAV_CHAMP(Ordre),
                             TAV_CHAMP(IdSousItem), TAV_CHAMP(OrigineCreation))

// Before 2017: a sub-item named its author and whether the official bulletin referred to it.
struct TypeNetSousItemAvant2017 {
    uint32_t Ident;
    uint32_t IdentCompetence;
    QString Libelle;
    QString Code;
    // Author, staff member, option and XML fields of this record have no place in the article: the
    // copy leaves them behind.
    uint32_t NumeroProfesseur;
    uint32_t NumeroPersonnel;
    // The sole trace of origin in this layout, turned into OrigineCreation when the record is
    // read.
    bool EstReferenceParBO;
    int32_t Ordre;
    bool Optionnel;
    QString IdSousItem;
    bool DepuisXML;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetSousItemAvant2017, TAV_CHAMP(Ident), TAV_CHAMP(IdentCompetence),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Code), TAV_CHAMP(NumeroProfesseur),
                             TAV_CHAMP(NumeroPersonnel), TAV_CHAMP(EstReferenceParBO),
                             TAV_CHAMP(Ordre), TAV_CHAMP(Optionnel), TAV_CHAMP(IdSousItem),
                             TAV_CHAMP(DepuisXML))

// The fields both layouts hold; the older one's origin comes from its reference flag.
template <class TNet> struct TDescriptionNetSousItemDe {
    static const TReferenceVuz<TypeSousItem, TNet> References[1];
    static void CopierValeurs(const TNet &ADe, TypeSousItem &AVers) {
        AVers.Libelle = ADe.Libelle;
        AVers.Code = ADe.Code;
        AVers.Ordre = ADe.Ordre;
        AVers.IdSousItem = ADe.IdSousItem;
        // Tests whether the record type has the flag, so each instantiation compiles just the
        // branch whose field exists. In the older layout true gives OCCOM_EDUSCOL and false
        // OCCOM_Utilisateur.
        if constexpr (requires { ADe.EstReferenceParBO; })
            AVers.OrigineCreation = ADe.EstReferenceParBO ? OCCOM_EDUSCOL : OCCOM_Utilisateur;
        else
            AVers.OrigineCreation = ADe.OrigineCreation;
    }
    // Valid for the current record only: the older one has no OrigineCreation. That is harmless
    // while unused, since a member of a class template is compiled only when called.
    static void CopierValeurs(const TypeSousItem &ADe, TNet &AVers) {
        AVers.Libelle = ADe.Libelle;
        AVers.Code = ADe.Code;
        AVers.Ordre = ADe.Ordre;
        AVers.IdSousItem = ADe.IdSousItem;
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
};

// Defined in the header so that each instantiation can see it. The false makes the competence
// optional.
template <class TNet>
const TReferenceVuz<TypeSousItem, TNet> TDescriptionNetSousItemDe<TNet>::References[1] = {
    {&TypeSousItem::NumeroCompetence, &TNet::IdentCompetence, TableVuz<&TBaseViVur::XiCompetence>,
     false}};

class TNetSousItem : public TNetRelationVuz<TypeSousItem, TypeNetSousItem,
                                            TDescriptionNetSousItemDe<TypeNetSousItem>> {
    TAV_CLASSE(TNetSousItem, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

class TNetSousItemAvant2017
    : public TNetRelationAncienneVuz<TypeSousItem, TypeNetSousItemAvant2017,
                                     TDescriptionNetSousItemDe<TypeNetSousItemAvant2017>> {
    TAV_CLASSE(TNetSousItemAvant2017, TNetViVur)
public:
    using TNetRelationAncienneVuz::TNetRelationAncienneVuz;
};

// Stored from 20 in a Dizudo base, 16 in a timetable one, 12 in a Dorvane one, always in the
// others.
struct TInstanciateurSousItem {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
