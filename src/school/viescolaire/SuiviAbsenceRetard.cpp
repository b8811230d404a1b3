/*
 * Implements the table of follow-ups, each tied by a kind and a number to a row in one of four
 * other tables. Exact and per-element searches go through one composite unique key, whose leading
 * fields are kind, element and medium; searches by template, medium or staff member use indexes on
 * a single field. Questions about the followed element first read the follow-up, then switch on
 * its kind to choose the table in which its element number has a meaning.
 */
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/tables/references/Referencement.h"
#include "school/personnels/Personnel.h"
#include "school/tables/TableEcole.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"

using namespace Qt::StringLiterals;

using TypeSuivi = TypeSuiviAbsenceRetard;

// The tables are kept by reference and must outlive this one. Four of them serve only to find the
// followed element; the other four are the targets of the plain references declared below.
TXiSuiviAbsenceRetard_Base::TXiSuiviAbsenceRetard_Base(TXiAbsenceEleve &AAbsences,
                                                       TXiAbsenceInternat &AAbsencesInternat,
                                                       TXiAbsenceRepas &AAbsencesRepas,
                                                       TXiLettreType &ALettresTypes,
                                                       TXiMedia &AMedias, TXiPersonnel &APersonnels,
                                                       TXiRetard &ARetards, TXiSMSType &ASMSTypes)
    : TXiClientServeur(u"TXiSuiviAbsenceRetard"_s), FAbsences(AAbsences),
      FAbsencesInternat(AAbsencesInternat), FAbsencesRepas(AAbsencesRepas),
      FLettresTypes(ALettresTypes), FMedias(AMedias), FPersonnels(APersonnels), FRetards(ARetards),
      FSMSTypes(ASMSTypes) {
    // The order of the fields matters: SuivisDeElement searches on the first two and
    // ElementAvecSuiviSansMedia on the first three, so moving or inserting a field among these
    // breaks both. PublicationWeb is not in the key, so two follow-ups cannot differ by it alone.
    FIndexCle = CreerIndex(true, {u"GenreAbsenceRetard"_s, u"NumeroElement"_s, u"NumeroMedia"_s,
                                  u"NumeroLettreType"_s, u"NumeroSMSType"_s, u"NumeroPersonnel"_s,
                                  u"Date"_s, u"Interlocuteur"_s, u"Commentaire"_s});
    FIndexDate = CreerIndex(false, {u"Date"_s});
    FIndexLettreType = CreerIndex(false, {u"NumeroLettreType"_s});
    FIndexMedia = CreerIndex(false, {u"NumeroMedia"_s});
    FIndexPersonnel = CreerIndex(false, {u"NumeroPersonnel"_s});
    FIndexSMSType = CreerIndex(false, {u"NumeroSMSType"_s});
    // The full key is offered as well because it begins with kind and element, the pair used by
    // the reference by kind. FIndexDate is not offered: a date refers to no table.
    Referencements().ProposerIndex(*FIndexCle);
    Referencements().ProposerIndex(*FIndexLettreType);
    Referencements().ProposerIndex(*FIndexMedia);
    Referencements().ProposerIndex(*FIndexPersonnel);
    Referencements().ProposerIndex(*FIndexSMSType);
}

void TXiSuiviAbsenceRetard_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    // As 0 means none in these four fields, the last argument lets it through.
    DeclarerReferencement({u"NumeroLettreType"_s}, &FLettresTypes, true);
    DeclarerReferencement({u"NumeroMedia"_s}, &FMedias, true);
    DeclarerReferencement({u"NumeroPersonnel"_s}, &FPersonnels, true);
    DeclarerReferencement({u"NumeroSMSType"_s}, &FSMSTypes, true);
    // NumeroElement has no fixed target: GenreAbsenceRetard, read from the same row, decides which
    // table it points into.
    DeclarerReferencementParGenre(InfoType<TypeGenreAbsenceRetard>(), false, {u"NumeroElement"_s},
                                  u"GenreAbsenceRetard"_s, false);
}

uint32_t TXiSuiviAbsenceRetard::NumeroSuivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement,
                                            uint32_t AMedia, uint32_t ALettreType,
                                            uint32_t ASMSType, uint32_t APersonnel, TDateTime ADate,
                                            const QString &AInterlocuteur,
                                            const QString &ACommentaire) const {
    // All nine key fields must be filled for an exact match; one left at its zero value would
    // search for another follow-up. Ident and PublicationWeb stay at zero because the key ignores
    // them.
    TypeSuivi cle{};
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = AElement;
    cle.NumeroMedia = AMedia;
    cle.NumeroLettreType = ALettreType;
    cle.NumeroSMSType = ASMSType;
    cle.NumeroPersonnel = APersonnel;
    cle.Date = ADate;
    cle.Interlocuteur = AInterlocuteur;
    cle.Commentaire = ACommentaire;
    return FIndexCle->NumeroDeCle(&cle);
}

TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDeElement(uint32_t AElement,
                                                         TypeGenreAbsenceRetard AGenre) const {
    TypeSuivi cle{};
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = AElement;
    // The 2 limits the comparison to kind and element, so the zeros left in the other fields of
    // cle do not filter. For GAR_Retard and element 12, follow-ups with medium 0 and medium 3 both
    // come back.
    return FIndexCle->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDeLettreType(uint32_t ALettreType) const {
    // Here and in the three searches below, the index and the member must name the same field,
    // since the value is placed in that member to search that index.
    return NumerosDeChamp(*FIndexLettreType, &TypeSuivi::NumeroLettreType, ALettreType);
}

TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDeMedia(uint32_t AMedia) const {
    return NumerosDeChamp(*FIndexMedia, &TypeSuivi::NumeroMedia, AMedia);
}

TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDePersonnel(uint32_t APersonnel) const {
    return NumerosDeChamp(*FIndexPersonnel, &TypeSuivi::NumeroPersonnel, APersonnel);
}

TCardinalDynArray TXiSuiviAbsenceRetard::SuivisDeSMSType(uint32_t ASMSType) const {
    return NumerosDeChamp(*FIndexSMSType, &TypeSuivi::NumeroSMSType, ASMSType);
}

bool TXiSuiviAbsenceRetard::EstSuiviVide(const TypeSuiviAbsenceRetard &ARecord) {
    // A row with a staff member and a comment but zeros in these three fields is still empty.
    return ARecord.NumeroLettreType == 0 && ARecord.NumeroSMSType == 0 && ARecord.NumeroMedia == 0;
}

bool TXiSuiviAbsenceRetard::ElementAvecSuiviSansMedia(uint32_t AElement,
                                                      TypeGenreAbsenceRetard AGenre) const {
    // The element's follow-ups without medium come first among its own: the first one not
    // below (kind, element, medium 0) tells.
    TypeSuivi cle{};
    // NumeroMedia keeps the 0 of cle{}, the lowest value of an unsigned field, which makes the
    // search start at the element's first follow-up.
    cle.GenreAbsenceRetard = AGenre;
    cle.NumeroElement = AElement;
    const uint32_t n = FIndexCle->NumeroDeRang(FIndexCle->RangDePremierNonInferieur(&cle, 3));
    const TypeSuivi *r = Get(n);
    // The row found may belong to another element, so all three fields are checked again. For
    // element 12 with media 0 and 3, the search lands on medium 0 and answers true; with medium 3
    // alone it lands there and answers false; with no follow-up it lands on a later element, or on
    // no row at all.
    return r && r->GenreAbsenceRetard == AGenre && r->NumeroElement == AElement &&
           r->NumeroMedia == 0;
}

bool TXiSuiviAbsenceRetard::ElementDeSuiviRegle(uint32_t ASuivi) const {
    const TypeSuivi *r = Get(ASuivi);
    if (!r) return false;
    // The same number can exist in several tables: element 12 is row 12 of FRetards for
    // GAR_Retard, but row 12 of FAbsences for GAR_Absence. A new kind needs a case here and in
    // EleveDeSuivi, otherwise it falls through to the final return.
    switch (r->GenreAbsenceRetard) {
    case GAR_Absence: return ChampOu(FAbsences.Get(r->NumeroElement), &TypeAbsenceEleve::Reglee);
    case GAR_Retard: return ChampOu(FRetards.Get(r->NumeroElement), &TypeRetard::Regle);
    case GAR_AbsenceRepas:
        return ChampOu(FAbsencesRepas.Get(r->NumeroElement), &TypeAbsenceRepas::Reglee);
    case GAR_AbsenceInternat:
        return ChampOu(FAbsencesInternat.Get(r->NumeroElement), &TypeAbsenceInternat::Reglee);
    }
    return false;
}

uint32_t TXiSuiviAbsenceRetard::EleveDeSuivi(uint32_t ASuivi) const {
    const TypeSuivi *r = Get(ASuivi);
    if (!r) return 0;
    // Same choice of table as in ElementDeSuiviRegle; the pupil is not stored in the follow-up, so
    // it is read from the followed element each time.
    switch (r->GenreAbsenceRetard) {
    case GAR_Absence:
        return ChampOu(FAbsences.Get(r->NumeroElement), &TypeAbsenceEleve::NumeroEleve);
    case GAR_Retard: return ChampOu(FRetards.Get(r->NumeroElement), &TypeRetard::NumeroEleve);
    case GAR_AbsenceRepas:
        return ChampOu(FAbsencesRepas.Get(r->NumeroElement), &TypeAbsenceRepas::NumeroEleve);
    case GAR_AbsenceInternat:
        return ChampOu(FAbsencesInternat.Get(r->NumeroElement), &TypeAbsenceInternat::NumeroEleve);
    }
    return 0;
}
