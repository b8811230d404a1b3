/*
 * Declares the settings of a teaching service per marking period in two stored layouts that both
 * lead to TypeRelationPeriodeNotationService. Fields of identical type in the two records go
 * through one shared copy function. The others are assigned directly in the current layout and
 * converted in Completer for the older one. The instantiator picks the table class from the base
 * version, so the conversion applies below 26 only.
 */
#pragma once

#include "stored/socle/ReferenceGenreVuz.h"

#include "school/notation/RelationPeriodeNotationService.h"

#include <cstdint>

// "RELATIONPERIODENOTATIONSERVICE": a teaching service's settings for one marking period (0:
// the year): its coefficients, its roundings, its hours and its credits.
struct TypeNetRelationPeriodeNotationService {
    uint32_t Ident;
    uint32_t IdentService;
    // 0 is meaningful here: the settings then hold for the whole year, which is why the matching
    // reference is the optional one.
    uint32_t IdentPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    TypeCoefficient CoefficientService;
    TypeCoefficient CoefficientNoteHaute;
    TypeCoefficient CoefficientNoteBasse;
    TypeArrondi Arrondi;
    TypeArrondi ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
    int32_t NombreECTS;
    TypeNote SeuilAcquisitionECTS;
};
// Repeats the record's fields in declaration order; the older record has its own list further
// down, to be kept in step with its own struct.
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPeriodeNotationService, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(PeriodeActive), TAV_CHAMP(MoyenneParSousMatiere),
                             TAV_CHAMP(AvecBonus), TAV_CHAMP(UniquementNotesSupA10),
                             TAV_CHAMP(RefBulletinSurLaClasse), TAV_CHAMP(CoefficientService),
                             TAV_CHAMP(CoefficientNoteHaute), TAV_CHAMP(CoefficientNoteBasse),
                             TAV_CHAMP(Arrondi), TAV_CHAMP(ArrondiMoyClasseGroupe),
                             TAV_CHAMP(VolumeHoraire), TAV_CHAMP(NombreECTS),
                             TAV_CHAMP(SeuilAcquisitionECTS))

// The fields both layouts hold alike.
template <class A, class B> void CopierDrapeauxPeriodeNotationService(const A &ADe, B &AVers) {
    // A field added to both layouts with the same type belongs in this list, and both then pick it
    // up; one whose type differs has to be handled in CopierValeurs and Completer separately.
    AVers.PeriodeActive = ADe.PeriodeActive;
    AVers.MoyenneParSousMatiere = ADe.MoyenneParSousMatiere;
    AVers.AvecBonus = ADe.AvecBonus;
    AVers.UniquementNotesSupA10 = ADe.UniquementNotesSupA10;
    AVers.RefBulletinSurLaClasse = ADe.RefBulletinSurLaClasse;
    AVers.VolumeHoraire = ADe.VolumeHoraire;
    AVers.NombreECTS = ADe.NombreECTS;
}

struct TDescriptionNetRelationPeriodeNotationService {
    static const TReferenceVuz<TypeRelationPeriodeNotationService,
                               TypeNetRelationPeriodeNotationService>
        References[2];
    // Record and article have the same types here, so assignment is enough and the template
    // compiles in either direction.
    template <class A, class B> static void CopierValeurs(const A &ADe, B &AVers) {
        // Covers seven fields; the six assignments below complete the record, its identifiers
        // aside.
        CopierDrapeauxPeriodeNotationService(ADe, AVers);
        AVers.CoefficientService = ADe.CoefficientService;
        AVers.CoefficientNoteHaute = ADe.CoefficientNoteHaute;
        AVers.CoefficientNoteBasse = ADe.CoefficientNoteBasse;
        AVers.Arrondi = ADe.Arrondi;
        AVers.ArrondiMoyClasseGroupe = ADe.ArrondiMoyClasseGroupe;
        AVers.SeuilAcquisitionECTS = ADe.SeuilAcquisitionECTS;
    }
};

// Pairs the current record with a description that needs no conversion, whereas the Avant26_0_0
// class relies on Completer.
class TNetRelationPeriodeNotationService
    : public TNetRelationVuz<TypeRelationPeriodeNotationService,
                             TypeNetRelationPeriodeNotationService,
                             TDescriptionNetRelationPeriodeNotationService> {
    TAV_CLASSE(TNetRelationPeriodeNotationService, TNetViVur)
public:
    using TNetRelationVuz::TNetRelationVuz;
};

// The layout read below 26: the same fields, the coefficients and the threshold packed, the
// roundings of seven values.
struct TypeNetRelationPeriodeNotationServiceAvant26_0_0 {
    uint32_t Ident;
    uint32_t IdentService;
    uint32_t IdentPeriodeNotation;
    bool PeriodeActive;
    bool MoyenneParSousMatiere;
    bool AvecBonus;
    bool UniquementNotesSupA10;
    bool RefBulletinSurLaClasse;
    // A packed 16-bit form, not comparable with the TypeCoefficient of the current record: it has
    // to pass through CoefficientDeCoefficientV1 first.
    uint16_t CoefficientService;
    uint16_t CoefficientNoteHaute;
    uint16_t CoefficientNoteBasse;
    // A one-byte code in place of a TypeArrondi; LireArrondiAvant26 turns it into the current
    // type.
    uint8_t Arrondi;
    uint8_t ArrondiMoyClasseGroupe;
    uint32_t VolumeHoraire;
    int32_t NombreECTS;
    // Packed like the coefficients but converted as a mark, by NoteDeNoteV1.
    uint16_t SeuilAcquisitionECTS;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetRelationPeriodeNotationServiceAvant26_0_0, TAV_CHAMP(Ident),
                             TAV_CHAMP(IdentService), TAV_CHAMP(IdentPeriodeNotation),
                             TAV_CHAMP(PeriodeActive), TAV_CHAMP(MoyenneParSousMatiere),
                             TAV_CHAMP(AvecBonus), TAV_CHAMP(UniquementNotesSupA10),
                             TAV_CHAMP(RefBulletinSurLaClasse), TAV_CHAMP(CoefficientService),
                             TAV_CHAMP(CoefficientNoteHaute), TAV_CHAMP(CoefficientNoteBasse),
                             TAV_CHAMP(Arrondi), TAV_CHAMP(ArrondiMoyClasseGroupe),
                             TAV_CHAMP(VolumeHoraire), TAV_CHAMP(NombreECTS),
                             TAV_CHAMP(SeuilAcquisitionECTS))

struct TDescriptionNetRelationPeriodeNotationServiceAvant26_0_0 : TSansValeursVuz {
    // Same two references as the current description, built from the same template, so the period
    // stays optional in this layout too.
    static const TReferenceVuz<TypeRelationPeriodeNotationService,
                               TypeNetRelationPeriodeNotationServiceAvant26_0_0>
        References[2];
    // Takes over from the CopierValeurs that this description leaves to TSansValeursVuz. It fills
    // every plain field of the article, so one forgotten in it would not be picked up from the
    // stored record.
    static void Completer(const TNetViVur &ANet, TPtr<IErreur> &AErreurs,
                          const TypeNetRelationPeriodeNotationServiceAvant26_0_0 &AStocke,
                          TypeRelationPeriodeNotationService &AArticle);
};

// Built on the base for older layouts; the description offers a path from record to article and
// none back.
class TNetRelationPeriodeNotationServiceAvant26_0_0
    : public TNetRelationGenreAncienneVuz<
          TypeRelationPeriodeNotationService, TypeNetRelationPeriodeNotationServiceAvant26_0_0,
          TDescriptionNetRelationPeriodeNotationServiceAvant26_0_0> {
    TAV_CLASSE(TNetRelationPeriodeNotationServiceAvant26_0_0, TNetViVur)
public:
    using TNetRelationGenreAncienneVuz::TNetRelationGenreAncienneVuz;
};

// Stored from 20 in a Dizudo or Tav base, always in the others.
struct TInstanciateurRelationPeriodeNotationService {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
