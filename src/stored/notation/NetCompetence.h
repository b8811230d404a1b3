/*
 * Describes the stored competences in three layouts and converts them to the one record used in
 * memory. The description is a template on the layout: the link to the element comes from
 * References, the values from the CopierValeurs overload that matches the row. What an old layout
 * lacks is filled in by its overload, so the rest of the program sees a complete record whatever
 * the base's version. The current class rests on TNetRelationVuz, the two old ones on
 * TNetRelationAncienneVuz.
 */
#pragma once

#include "stored/socle/NetRelationVuz.h"

#include "school/notation/Competence.h"

#include <QString>

#include <cstdint>

// "COMPETENCE": a competence of an element of a pillar (required).
struct TypeNetCompetence {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    QString Libelle;
    QString IdCompetence;
    QString LibelleLong;
    // Absent from both old layouts, whose rows are read with TNECE_Aucun.
    TypeNiveauEquivalenceCE NiveauEquivalenceCE;
    // Absent from both old layouts; it is deduced from the long label, or set to OCCOM_Utilisateur
    // where there is none.
    TypeOrigineCreationCompetence OrigineCreation;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCompetence, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentElementPilierDeCompetence), TAV_CHAMP(Ordre),
                             TAV_CHAMP(Libelle), TAV_CHAMP(IdCompetence), TAV_CHAMP(LibelleLong),
                             TAV_CHAMP(NiveauEquivalenceCE), TAV_CHAMP(OrigineCreation))

// Below 2017: a reference code, the mark of an import and the old booklet's identifier, all
// dropped; no equivalence level nor origin (a long label was the national texts'). Below 27
// not even the long label.
struct TypeNetCompetenceAvant2017 {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    QString CodeReference;
    QString Libelle;
    QString IdCompetence;
    bool DepuisXML;
    QString IdLPC;
    // Besides being copied, it decides the origin given to the record.
    QString LibelleLong;
};
struct TypeNetCompetenceAvant27 {
    uint32_t Ident;
    uint32_t IdentElementPilierDeCompetence;
    int32_t Ordre;
    QString CodeReference;
    QString Libelle;
    QString IdCompetence;
    bool DepuisXML;
    QString IdLPC;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCompetenceAvant2017, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentElementPilierDeCompetence), TAV_CHAMP(Ordre),
                             TAV_CHAMP(CodeReference), TAV_CHAMP(Libelle), TAV_CHAMP(IdCompetence),
                             TAV_CHAMP(DepuisXML), TAV_CHAMP(IdLPC), TAV_CHAMP(LibelleLong))
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetCompetenceAvant27, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentElementPilierDeCompetence), TAV_CHAMP(Ordre),
                             TAV_CHAMP(CodeReference), TAV_CHAMP(Libelle), TAV_CHAMP(IdCompetence),
                             TAV_CHAMP(DepuisXML), TAV_CHAMP(IdLPC))

template <class TNet> struct TDescriptionNetCompetence {
    // One definition serves the three layouts, which requires them to keep the name
    // IdentElementPilierDeCompetence.
    static const TReferenceVuz<TypeCompetence, TNet> References[1];
    // Holds the three values that the layouts share under the same names, so that the overloads
    // below differ only in what follows.
    template <class A, class B> static void CopierCommun(const A &ADe, B &AVers) {
        AVers.Ordre = ADe.Ordre;
        AVers.Libelle = ADe.Libelle;
        AVers.IdCompetence = ADe.IdCompetence;
    }
    // Serves the current layout, in either direction. The two overloads below are not templates
    // and win for old rows, which could not compile here for want of the last two fields.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        CopierCommun(ADe, AVers);
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.NiveauEquivalenceCE = ADe.NiveauEquivalenceCE;
        AVers.OrigineCreation = ADe.OrigineCreation;
    }
    static void CopierValeurs(const TypeNetCompetenceAvant2017 &ADe, TypeCompetence &AVers) {
        CopierCommun(ADe, AVers);
        AVers.LibelleLong = ADe.LibelleLong;
        AVers.NiveauEquivalenceCE = TNECE_Aucun;
        // An empty long label gives OCCOM_Utilisateur, and one with text, even a single space,
        // gives OCCOM_EDUSCOL.
        AVers.OrigineCreation = ADe.LibelleLong.isEmpty() ? OCCOM_Utilisateur : OCCOM_EDUSCOL;
    }
    static void CopierValeurs(const TypeNetCompetenceAvant27 &ADe, TypeCompetence &AVers) {
        CopierCommun(ADe, AVers);
        // The record belongs to the caller and may hold earlier values, so the missing fields are
        // set outright and not left as found.
        AVers.LibelleLong.clear();
        AVers.NiveauEquivalenceCE = TNECE_Aucun;
        AVers.OrigineCreation = OCCOM_Utilisateur;
    }
};

class TNetCompetence : public TNetRelationVuz<TypeCompetence, TypeNetCompetence,
                                              TDescriptionNetCompetence<TypeNetCompetence>> {
    TAV_CLASSE(TNetCompetence, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// Passes the layout both as the row type and to the description, so the two cannot disagree.
template <class TNetAncien>
using TNetCompetenceAncienneBase =
    TNetRelationAncienneVuz<TypeCompetence, TNetAncien, TDescriptionNetCompetence<TNetAncien>>;
// Reads bases from 27 up to, but not including, 2017.
class TNetCompetenceAvant2017 : public TNetCompetenceAncienneBase<TypeNetCompetenceAvant2017> {
    TAV_CLASSE(TNetCompetenceAvant2017, TNetViVur)
public:
    using TNetCompetenceAncienneBase<TypeNetCompetenceAvant2017>::TNetRelationAncienneVuz;
};
// Reads bases below 27.
class TNetCompetenceAvant27 : public TNetCompetenceAncienneBase<TypeNetCompetenceAvant27> {
    TAV_CLASSE(TNetCompetenceAvant27, TNetViVur)
public:
    using TNetCompetenceAncienneBase<TypeNetCompetenceAvant27>::TNetRelationAncienneVuz;
};

// Stored from 20 in a Dizudo base, 16 in a Tav base, 10 in a Dorvane base.
struct TInstanciateurCompetence {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
