/*
 * Holds the table of pupils' absences, with its indexes, its references to other tables and its
 * searches. An absence covers places from PlaceDebut to PlaceFin, both included, and belongs to
 * one pupil. The base class creates the indexes and declares the references; the derived class
 * answers questions by walking an index, then reading the records it yields. Questions about one
 * pupil go through the index on pupil and start, whose order several methods rely on, while
 * overlaps across pupils go through FPlages.
 */
#include "school/viescolaire/AbsenceEleve.h"

#include "data/tables/index/ParcoursIndex.h"
#include "data/tables/references/Referencement.h"
#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/PlacesAnnee.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

TXiAbsenceEleve_Base::TXiAbsenceEleve_Base(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                                           TXiMotifAbsenceEleve &AMotifs, TXiPersonnel &APersonnels,
                                           TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiAbsenceEleve"_s), FEleves(AEleves), FLettresTypes(ALettresTypes),
      FMotifs(AMotifs), FPersonnels(APersonnels), FProfesseurs(AProfesseurs), FSMSTypes(ASMSTypes) {
    FIndexReglee = CreerIndex(false, {u"Reglee"_s});
    FIndexSignalement = CreerIndex(false, {u"StatutSignalement"_s});
    FIndexVuDirIzirorar = CreerIndex(false, {u"VuDirIzirorar"_s});
    // The pupil comes before the start, so one pupil's absences are consecutive and sorted by
    // PlaceDebut. AbsencesDeEleveChevauchant and DerniereAbsenceDeEleve depend on this order of
    // fields.
    FIndexElevePlaceDebut = CreerIndex(true, {u"NumeroEleve"_s, u"PlaceDebut"_s});
    FIndexPlaceFin = CreerIndex(false, {u"PlaceFin"_s});
    FIndexPlaceDebut = CreerIndex(false, {u"PlaceDebut"_s});
    FIndexPlaceEleveRecevable =
        CreerIndex(false, {u"PlaceDebut"_s, u"NumeroEleve"_s, u"MotifRecevable"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexLettreTypeEntreprise = CreerIndex(false, {u"NumeroLettreTypeEntreprise"_s});
    FIndexMotif = CreerIndex(false, {u"NumeroMotif"_s});
    FIndexMotifParent = CreerIndex(false, {u"NumeroMotifParent"_s});
    FIndexIndividu = CreerIndex(false, {u"GenreIndividu"_s, u"NumeroIndividu"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    FIndexSMSTypeEntreprise = CreerIndex(false, {u"NumeroSMSTypeEntreprise"_s});
    // These are the indexes that begin with a field declared in DeclarerReferencements, or with
    // the author's pair of fields. They must be created before this loop, which dereferences them.
    for (auto *index :
         {FIndexElevePlaceDebut, FIndexLettreType, FIndexLettreTypeEntreprise, FIndexMotif,
          FIndexMotifParent, FIndexIndividu, FIndexSMSType, FIndexSMSTypeEntreprise})
        Referencements().ProposerIndex(*index);
}

void TXiAbsenceEleve_Base::DeclarerReferencements() {
    // The references of the base class are declared first, then those of this table. Letter types,
    // motives and SMS types are each referenced by two fields, and each field needs its own
    // declaration.
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroEleve"_s}, &FEleves, false);
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroLettreTypeEntreprise"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMotif"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroMotifParent"_s}, &FMotifs, false);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    DeclarerReferencement({u"NumeroSMSTypeEntreprise"_s}, &FSMSTypes, true);
    // The author is given by two fields, a kind and a number, so no single target table is passed
    // here.
    DeclarerReferenceAuteur(*this, u"NumeroIndividu"_s, u"GenreIndividu"_s, true);
}

// The base constructor runs first, so the indexes exist by the time FPlages receives this table.
TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve &AEleves, TXiLettreType &ALettresTypes,
                                 TXiMotifAbsenceEleve &AMotifs, TXiPersonnel &APersonnels,
                                 TXiProfesseur &AProfesseurs, TXiSMSType &ASMSTypes)
    : TXiAbsenceEleve_Base(AEleves, ALettresTypes, AMotifs, APersonnels, AProfesseurs, ASMSTypes),
      FPlages(*this) {}

void TXiAbsenceEleve::ValeursParDefautDe(TypeAbsenceEleve &ARecord) const {
    // Must stay ahead of the assignments, which it would otherwise undo.
    ViderArticle(&ARecord);
    ARecord.HorsEtablissement = true;
    ARecord.NumeroMotif = FMotifs.NumeroMotifNonEncoreConnu();
    // Copies the motive set on the line above, so both start with the same "not yet known" motive;
    // the two lines cannot be swapped.
    ARecord.NumeroMotifParent = ARecord.NumeroMotif;
    ARecord.DemiJourneesBulletin = -1;
    ARecord.StatutSignalement = AucunSignalement;
}

// Get returns a pointer that may be null for a number without record. This getter and the next
// ones hand it to ChampOu instead of dereferencing it.
uint32_t TXiAbsenceEleve::GetPlaceDebut(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::PlaceDebut);
}

uint32_t TXiAbsenceEleve::GetPlaceFin(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::PlaceFin);
}

uint32_t TXiAbsenceEleve::GetNumeroEleve(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::NumeroEleve);
}

uint32_t TXiAbsenceEleve::GetNumeroMotif(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::NumeroMotif);
}

bool TXiAbsenceEleve::EstReglee(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::Reglee);
}

TypeModeCalculDJBulletin TXiAbsenceEleve::GetModeCalculDJBulletin(uint32_t ANumero) const {
    // The value for a number without record is spelled out here, unlike in the getters above.
    return ChampOu(Get(ANumero), &TypeAbsenceEleve::ModeCalculDJBulletin,
                   TypeModeCalculDJBulletin::Personnalise);
}

// An open absence has no end yet: PlaceFin holds the marker PlaceOuverte instead of a real place.
bool TXiAbsenceEleve::EstAbsenceOuverte(const TypeAbsenceEleve &ARecord) {
    return ARecord.PlaceFin == PlaceOuverte;
}

bool TXiAbsenceEleve::EstAbsenceOuverte(uint32_t ANumero) const {
    const TypeAbsenceEleve *r = Get(ANumero);
    // A number without record counts as not open.
    return r && EstAbsenceOuverte(*r);
}

bool TXiAbsenceEleve::MotifNonComptabiliseBulletin(uint32_t ANumero) const {
    const TypeAbsenceEleve *r = Get(ANumero);
    // Only NumeroMotif decides, not the motive given by the parent. A number without record
    // answers false.
    return r && FMotifs.NePasComptabiliserBulletin(r->NumeroMotif);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesDeEleve(uint32_t AEleve) const {
    // The index has two fields and only the pupil is given, hence the 1. The numbers come in the
    // order of PlaceDebut.
    return NumerosDeChamp(*FIndexElevePlaceDebut, &TypeAbsenceEleve::NumeroEleve, AEleve, 1);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesAvecNumeroLettreType(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreType, &TypeAbsenceEleve::NumeroLettreType, ALettreType);
}

TCardinalDynArray
TXiAbsenceEleve::AbsencesAvecNumeroLettreTypeEntreprise(uint32_t ALettreType) const {
    return NumerosDeChamp(*FIndexLettreTypeEntreprise,
                          &TypeAbsenceEleve::NumeroLettreTypeEntreprise, ALettreType);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesAvecNumeroMotif(uint32_t AMotif) const {
    return NumerosDeChamp(*FIndexMotif, &TypeAbsenceEleve::NumeroMotif, AMotif);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesAvecNumeroSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeAbsenceEleve::NumeroSMSType, ASMSType);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesAvecNumeroSMSTypeEntreprise(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSTypeEntreprise, &TypeAbsenceEleve::NumeroSMSTypeEntreprise,
                          ASMSType);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesDeIndividu(uint32_t AIndividu,
                                                      TypeGenreIndividuAuteur AGenre) const {
    // Both fields are filled because the same number under another kind is another author.
    // NumerosDeChamp takes a single field, so the key is built by hand.
    TypeAbsenceEleve cle{};
    cle.GenreIndividu = AGenre;
    cle.NumeroIndividu = AIndividu;
    return FIndexIndividu->NumerosDeCle(&cle);
}

TCardinalDynArray TXiAbsenceEleve::AbsencesSelonReglee(bool AReglee) const {
    return NumerosDeChamp(*FIndexReglee, &TypeAbsenceEleve::Reglee, AReglee);
}

TypeEnsembleCardinal TXiAbsenceEleve::AbsencesDeEleveSelonReglee(uint32_t AEleve,
                                                                 bool AReglee) const {
    TypeEnsembleCardinal resultat;
    // Starts from the pupil's few absences rather than from the index on Reglee, which would bring
    // those of all pupils. The numbers come from an index of this table, so Get is dereferenced
    // without a test.
    for (const uint32_t n : AbsencesDeEleve(AEleve))
        if (Get(n)->Reglee == AReglee) resultat.Add(n);
    return resultat;
}

TypeListeCardinal TXiAbsenceEleve::AbsencesChevauchant(uint32_t APlaceDebut,
                                                       uint32_t APlaceFin) const {
    return Chevauchant(APlaceDebut, APlaceFin, [](const TypeAbsenceEleve &) { return true; });
}

TypeListeCardinal TXiAbsenceEleve::AbsencesDeElevesChevauchant(const TypeEnsembleCardinal &AEleves,
                                                               uint32_t APlaceDebut,
                                                               uint32_t APlaceFin) const {
    // The filter holds AEleves by reference, which is enough because it is used only during this
    // call.
    return Chevauchant(APlaceDebut, APlaceFin, [&](const TypeAbsenceEleve &ARecord) {
        return AEleves.Contains(ARecord.NumeroEleve);
    });
}

TypeListeCardinal
TXiAbsenceEleve::Chevauchant(uint32_t APlaceDebut, uint32_t APlaceFin,
                             const std::function<bool(const TypeAbsenceEleve &)> &AGarder) const {
    // Both indexes are passed because an overlap depends on the start and on the end. The filter
    // sees the record itself, so callers can restrict the search without a second pass.
    const TCardinalDynArray numeros =
        FPlages.Rencontrant(*FIndexPlaceDebut, *FIndexPlaceFin, APlaceDebut, APlaceFin, AGarder);
    return TypeListeCardinal(
        std::span<const uint32_t>(numeros.constData(), size_t(numeros.size())));
}

TypeListeCardinal TXiAbsenceEleve::AbsencesDeEleveChevauchant(uint32_t AEleve, uint32_t APlaceDebut,
                                                              uint32_t APlaceFin) const {
    TypeAbsenceEleve cle{};
    cle.NumeroEleve = AEleve;
    TypeListeCardinal resultat;
    TParcoursIndex p;
    p.InitSurCle(*FIndexElevePlaceDebut, &cle, 1);
    // Starts are sorted but ends are not, so a late start stops the walk while an early end only
    // skips one absence. For places 10 to 20, an absence 2-5 is skipped, 8-12 and 20-25 are kept,
    // and 21-30 stops the walk. The test on the pupil stops it when the index moves on to the next
    // one.
    while (p.Suivant()) {
        const TypeAbsenceEleve &r = *Get(p.Numero);
        if (r.NumeroEleve != AEleve || r.PlaceDebut > APlaceFin) break;
        if (r.PlaceFin >= APlaceDebut) resultat.Add(p.Numero);
    }
    return resultat;
}

uint32_t TXiAbsenceEleve::VersionOrdreAbsencesDeEleve() const {
    // This is the index that AbsencesDeEleve walks, so the version concerns the order of that list
    // rather than the content of the records.
    return FIndexElevePlaceDebut->Version();
}

int32_t TXiAbsenceEleve::NombreAbsencesDeEleveChevauchant(uint32_t AEleve, uint32_t APlaceDebut,
                                                          uint32_t APlaceFin) const {
    return AbsencesDeEleveChevauchant(AEleve, APlaceDebut, APlaceFin).Count();
}

bool TXiAbsenceEleve::EstAbsentSurPlace(uint32_t AEleve, uint32_t APlace) const {
    // One place is a range with equal bounds, which works because both bounds are included: an
    // absence 8-12 is found for place 12.
    return EstAbsentSurPlages(AEleve, APlace, APlace);
}

bool TXiAbsenceEleve::EstAbsentSurPlages(uint32_t AEleve, uint32_t APlaceDebut,
                                         uint32_t APlaceFin) const {
    return NombreAbsencesDeEleveChevauchant(AEleve, APlaceDebut, APlaceFin) > 0;
}

uint32_t TXiAbsenceEleve::DerniereAbsenceDeEleve(uint32_t AEleve) const {
    const TCardinalDynArray absences = AbsencesDeEleve(AEleve);
    // Last means the latest start, not the latest end: of 3-40 and 10-12, the second is returned.
    // 0 stands for no absence.
    return absences.isEmpty() ? 0 : absences.last();
}

uint32_t TXiAbsenceEleve::AbsenceOuverteDeEleve(uint32_t AEleve) const {
    // If several absences are open, the one that starts first is returned; 0 when none is.
    for (const uint32_t n : AbsencesDeEleve(AEleve))
        if (EstAbsenceOuverte(*Get(n))) return n;
    return 0;
}

TypeEnsembleCardinal
TXiAbsenceEleve::AbsencesSelonModeCalculDJ(const TypeModesCalculDJBulletin &AModes) const {
    TypeEnsembleCardinal resultat;
    // No index covers the calculation mode, so the whole table is read and the cost grows with all
    // absences. An absence whose motive is left out of the report is dropped whatever its mode,
    // the same rule as in MotifNonComptabiliseBulletin.
    for (const uint32_t n : TousLesNumeros()) {
        const TypeAbsenceEleve &r = *Get(n);
        if (AModes.Contient(r.ModeCalculDJBulletin) &&
            !FMotifs.NePasComptabiliserBulletin(r.NumeroMotif))
            resultat.Add(n);
    }
    return resultat;
}
