/*
 * Exercises the table of follow-ups recorded against a pupil's absence, lateness, missed meal or
 * boarding absence. The fixture fills the reason, pupil, staff and medium tables first, then its
 * helpers store an element and build a follow-up record naming it by kind and number. The tests
 * pass such records through creation, lookup, deletion and rollback, and compare what the table
 * answers. Since an element's number has a meaning only together with its kind, several cases
 * reuse a number under another kind to show that the two are read together.
 */
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "school/viescolaire/VieScolaireEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/etablissement/FichierExterne.h"
#include "school/personnels/Personnel.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/AbsenceInternat.h"
#include "school/viescolaire/AbsenceRepas.h"
#include "school/viescolaire/EtatAbsenceRepas.h"
#include "school/viescolaire/GenreAbsenceRetard.h"
#include "school/viescolaire/GenreIndividu.h"
#include "school/viescolaire/LettreType.h"
#include "school/viescolaire/LettreTypeCP.h"
#include "school/viescolaire/Media.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/Retard.h"
#include "school/viescolaire/SMSType.h"
#include "school/viescolaire/SMSTypeCP.h"

using namespace Qt::StringLiterals;

namespace {
// The members are initialised in the order they are declared, after the base class has built Base
// and Login. The table reference and the two reasons therefore come before the pupils, staff and
// media, and all of them before a test body runs.
struct TSuivisEssai : TVieScolaireEssai {
    TXiSuiviAbsenceRetard &S = *Base->XiSuiviAbsenceRetard;
    uint32_t NonConnu = MotifNonEncoreConnu();
    // Lateness has its own reason table, so the "not yet known" reason is made a second time here.
    // The table supplies the predefined record and the label is filled in before the row is
    // stored.
    uint32_t RetardNonConnu = [this] {
        TypeMotifRetard r = Base->XiMotifRetard->ArticlePredefini(
            TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
        r.Libelle = u"Motif non encore connu"_s;
        return Base->XiMotifRetard->Creer(r);
    }();
    uint32_t Lea = Eleve(u"Durand"_s), Paul = Eleve(u"Petit"_s);
    uint32_t Anne = Personnel(u"Martin"_s);
    // The order matters: the telephone is created first and so gets the lower number, which the
    // sort expected in SuivisDe depends on.
    uint32_t Telephone = Media(u"Téléphone"_s), Courrier = Media(u"Courrier"_s);

    uint32_t Media(const QString &ALibelle) {
        TypeMedia r{};
        r.Libelle = ALibelle;
        return Base->XiMedia->Creer(r);
    }
    uint32_t Absence(uint32_t AEleve, bool AReglee = false) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        // The row count spaces the absences out: the first one occupies place 10, the second place
        // 11, each one place long. Two absences of one pupil thus never share a place, as long as
        // no absence is deleted between two calls.
        r.PlaceDebut = r.PlaceFin = 10 + Base->XiAbsenceEleve->NombreArticles();
        r.Reglee = AReglee;
        return Base->XiAbsenceEleve->Creer(r);
    }
    uint32_t Retard(uint32_t AEleve, bool ARegle = false) {
        TypeRetard r;
        Base->XiRetard->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        // Same spacing as for absences, but counted on the lateness table, so the first lateness
        // also falls on place 10.
        r.Place = 10 + Base->XiRetard->NombreArticles();
        r.Duree = 5;
        r.Regle = ARegle;
        return Base->XiRetard->Creer(r);
    }
    uint32_t AbsenceRepas(uint32_t AEleve, bool AReglee = false) {
        TypeAbsenceRepas r;
        Base->XiAbsenceRepas->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        // One day per row already stored: the first meal is on 11 March 2024, the second on 12
        // March.
        r.DateRepas = Jour(2024, 3, 11) + Base->XiAbsenceRepas->NombreArticles();
        r.GenreAbsenceRepas = {TypeSetEtatAbsenceRepas{EAR_Prevue}, TypeSetEtatAbsenceRepas{}};
        r.Reglee = AReglee;
        return Base->XiAbsenceRepas->Creer(r);
    }
    uint32_t AbsenceInternat(uint32_t AEleve, bool AReglee = false) {
        TypeAbsenceInternat r;
        Base->XiAbsenceInternat->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.DateDebut = Jour(2024, 3, 11) + Base->XiAbsenceInternat->NombreArticles();
        // Dates count in days, so 0.5 makes the stay last twelve hours and end before the next
        // row's start, a day later.
        r.DateFin = r.DateDebut + 0.5;
        r.Reglee = AReglee;
        return Base->XiAbsenceInternat->Creer(r);
    }
    // Builds the record without storing it, so a test can still alter a field or expect its
    // creation to fail. Fields without a parameter keep the zero or empty value given by the
    // braces. Two calls with the same arguments therefore give the same key, and a test that
    // stores both must vary something.
    TypeSuiviAbsenceRetard Suivi(TypeGenreAbsenceRetard AGenre, uint32_t AElement,
                                 uint32_t AMedia = 0, TDateTime ADate = 45000,
                                 const QString &ACommentaire = {}) {
        TypeSuiviAbsenceRetard r{};
        r.GenreAbsenceRetard = AGenre;
        r.NumeroElement = AElement;
        r.NumeroMedia = AMedia;
        r.Date = ADate;
        r.Commentaire = ACommentaire;
        return r;
    }
};
} // namespace

// The key holds all nine fields: a comment alone tells two follow-ups apart.
TEST_F(TSuivisEssai, CleUnique) {
    const uint32_t a = Absence(Lea);
    const uint32_t premier = S.Creer(Suivi(GAR_Absence, a, Telephone, 45000, u"Appel"_s));
    const uint32_t second = S.Creer(Suivi(GAR_Absence, a, Telephone, 45000, u"Rappel"_s));
    EXPECT_NE(premier, second);
    // Repeats the second follow-up field for field, so the whole key is already taken and creation
    // throws instead of returning the existing number.
    EXPECT_THROW(S.Creer(Suivi(GAR_Absence, a, Telephone, 45000, u"Rappel"_s)),
                 EExceptionCreationImpossible);
    // Starts from the record just refused; adding the person spoken to is enough to make the key
    // free again.
    TypeSuiviAbsenceRetard r = Suivi(GAR_Absence, a, Telephone, 45000, u"Rappel"_s);
    r.Interlocuteur = u"La mère"_s;
    const uint32_t troisieme = S.Creer(r);
    // The lookup needs each field of the key, including the three references left at 0. Without
    // the person's name it would designate the second follow-up, not this one.
    EXPECT_EQ(S.NumeroSuivi(GAR_Absence, a, Telephone, 0, 0, 0, 45000, u"La mère"_s, u"Rappel"_s),
              troisieme);
    EXPECT_EQ(S.NumeroSuivi(GAR_Absence, a, Telephone, 0, 0, 0, 45000, QString(), u"Appel"_s),
              premier);
    // The first follow-up's values under the lateness kind match no row, and the lookup answers 0
    // instead of throwing.
    EXPECT_EQ(S.NumeroSuivi(GAR_Retard, a, Telephone, 0, 0, 0, 45000, QString(), u"Appel"_s), 0u);
}

// The element is checked in the table of its kind, and never 0; the other references
// accept 0.
TEST_F(TSuivisEssai, References) {
    // Two absences are made but one boarding absence, so that the number in seconde exists in the
    // absence table and is missing from the boarding one.
    const uint32_t a = Absence(Lea), seconde = Absence(Paul), r = Retard(Lea),
                   m = AbsenceRepas(Lea), i = AbsenceInternat(Lea);
    const struct {
        const char *cas;
        TypeGenreAbsenceRetard genre;
        uint32_t element;
        bool accepte;
    } cas[] = {
        {"absence", GAR_Absence, a, true},
        {"retard", GAR_Retard, r, true},
        {"repas", GAR_AbsenceRepas, m, true},
        {"internat", GAR_AbsenceInternat, i, true},
        {"retard 0", GAR_Retard, 0, false},
        {"absence 0", GAR_Absence, 0, false},
        {"absence inconnue", GAR_Absence, 999, false},
        // A number of another kind's table only.
        {"internat d'une absence", GAR_AbsenceInternat, seconde, false},
        {"repas inconnu", GAR_AbsenceRepas, 999, false},
        {"internat inconnu", GAR_AbsenceInternat, 999, false},
    };
    // The accepted cases leave their rows in the table, and the one naming the boarding absence is
    // used again further down.
    for (const auto &c : cas) {
        if (c.accepte)
            EXPECT_NE(S.Creer(Suivi(c.genre, c.element)), 0u) << c.cas;
        else
            EXPECT_THROW(S.Creer(Suivi(c.genre, c.element)), EExceptionReferencementInvalide)
                << c.cas;
    }
    // The absence is valid here, so the refusal can come only from the medium.
    TypeSuiviAbsenceRetard s = Suivi(GAR_Absence, a, 999);
    EXPECT_THROW(S.Creer(s), EExceptionReferencementInvalide);
    s = Suivi(GAR_Absence, a);
    s.NumeroPersonnel = 999;
    EXPECT_THROW(S.Creer(s), EExceptionReferencementInvalide);
    // Each bad reference is put back to 0 before the next is set. Otherwise the earlier one would
    // go on causing the exception and the new one would not be tested.
    s.NumeroPersonnel = 0;
    s.NumeroLettreType = 999;
    EXPECT_THROW(S.Creer(s), EExceptionReferencementInvalide);
    s.NumeroLettreType = 0;
    s.NumeroSMSType = 999;
    EXPECT_THROW(S.Creer(s), EExceptionReferencementInvalide);

    // What a follow-up names cannot go.
    s = Suivi(GAR_Retard, r, Courrier);
    // One row names the lateness, the medium and the staff member together, so it blocks the three
    // deletions that follow.
    s.NumeroPersonnel = Anne;
    s.Commentaire = u"Courrier posté"_s;
    S.Creer(s);
    EXPECT_THROW(Base->XiRetard->Supprimer({r}), EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiMedia->Supprimer({Courrier}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiPersonnel->Supprimer({Anne}),
                 EExceptionReferencementArticleSurSuppression);
    // The follow-up that holds this boarding absence is the one stored by the loop over the
    // accepted cases.
    EXPECT_THROW(Base->XiAbsenceInternat->Supprimer({i}),
                 EExceptionReferencementArticleSurSuppression);

    // Nor the letter and text templates it was written with.
    TypeLettreTypeCP lettre{};
    lettre.Libelle = u"Relance"_s;
    lettre.GenreDestinataire_ = GI_Responsable;
    // The letter template refers to an external file row, which has to be created first to have a
    // number to give.
    lettre.NumeroFichierExterne = Base->XiFichierExterne->Creer(TypeFichierExterne{
        0, TXiLettreType::GenreFichierLettreType, u"Relance.cou"_s, 0, QString()});
    TypeSMSTypeCP sms{};
    sms.Libelle = u"Absence"_s;
    sms.GenreDestinataire_ = GI_Responsable;
    s = Suivi(GAR_Absence, a, Courrier, 45010);
    // The same follow-up carries both template numbers, so a single row must stop the letter
    // template and the text template from being deleted.
    s.NumeroLettreType = Base->XiLettreType->Creer(lettre);
    s.NumeroSMSType = Base->XiSMSType->Creer(sms);
    S.Creer(s);
    EXPECT_THROW(Base->XiLettreType->Supprimer({s.NumeroLettreType}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiSMSType->Supprimer({s.NumeroSMSType}),
                 EExceptionReferencementArticleSurSuppression);
}

// The follow-ups are stored in an order that differs from the expected one, which shows that the
// element's list is sorted and does not merely repeat the creation order.
TEST_F(TSuivisEssai, SuivisDe) {
    const uint32_t a = Absence(Lea), b = Absence(Paul);
    TypeSuiviAbsenceRetard r = Suivi(GAR_Absence, a, Courrier, 45001);
    r.NumeroPersonnel = Anne;
    const uint32_t courrierTard = S.Creer(r);
    const uint32_t telephone = S.Creer(Suivi(GAR_Absence, a, Telephone, 45002));
    // The record is reused with an earlier date: 45000 is stored after 45001 but must come before
    // it in the element's list.
    r.Date = 45000;
    const uint32_t courrierTot = S.Creer(r);
    const uint32_t autre = S.Creer(Suivi(GAR_Absence, b, Courrier));
    const uint32_t sansMedia = S.Creer(Suivi(GAR_Absence, a));
    // By medium (the telephone's number is the lower), then date.
    EXPECT_EQ(S.SuivisDeElement(a, GAR_Absence),
              TCardinalDynArray({sansMedia, telephone, courrierTot, courrierTard}));
    EXPECT_EQ(S.SuivisDeElement(a, GAR_Retard), TCardinalDynArray());
    EXPECT_EQ(S.SuivisDeElement(b, GAR_Absence), TCardinalDynArray({autre}));
    // The medium's list crosses elements: two letters for the first absence and one for the
    // second.
    EXPECT_EQ(S.SuivisDeMedia(Courrier).size(), 3);
    // Here the later-dated letter comes first, as it was created first; this list does not follow
    // the date as the element's list does.
    EXPECT_EQ(S.SuivisDePersonnel(Anne), TCardinalDynArray({courrierTard, courrierTot}));
    // 0 is searched like any other value and finds the five follow-ups written without a letter
    // template.
    EXPECT_EQ(S.SuivisDeLettreType(0).size(), 5);
    // A template number that no follow-up names gives an empty list, not an exception.
    EXPECT_EQ(S.SuivisDeSMSType(7), TCardinalDynArray());
}

TEST_F(TSuivisEssai, ElementAvecSuiviSansMedia) {
    const uint32_t sans = Absence(Lea), avec = Absence(Lea), melange = Absence(Paul),
                   aucun = Absence(Paul);
    const uint32_t r = Retard(Lea);
    S.Creer(Suivi(GAR_Absence, avec, Telephone));
    S.Creer(Suivi(GAR_Absence, avec, Courrier));
    // This absence has one follow-up with a medium and one without; a single one without is enough
    // for the answer to be true.
    S.Creer(Suivi(GAR_Absence, melange, Courrier));
    // Before the year 1900 still counts.
    S.Creer(Suivi(GAR_Absence, melange, 0, -10));
    S.Creer(Suivi(GAR_Absence, sans, 0, 45000, u"Vu au portail"_s));
    // Right after the last absence's place in the key: the next kind's follow-up without
    // medium, which is not the absence's.
    S.Creer(Suivi(GAR_Retard, r));
    // The cases also cover an absence with no follow-up and a number that names no element; both
    // answer false and nothing is thrown.
    const struct {
        const char *cas;
        uint32_t element;
        TypeGenreAbsenceRetard genre;
        bool attendu;
    } cas[] = {
        {"sans média", sans, GAR_Absence, true},   {"tous avec média", avec, GAR_Absence, false},
        {"l'un sans", melange, GAR_Absence, true}, {"sans suivi", aucun, GAR_Absence, false},
        {"retard", r, GAR_Retard, true},           {"inconnu", 999, GAR_AbsenceInternat, false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(S.ElementAvecSuiviSansMedia(c.element, c.genre), c.attendu) << c.cas;
}

// Templates and medium make a follow-up; who made it, the comment and the person spoken to
// do not.
TEST_F(TSuivisEssai, EstSuiviVide) {
    const struct {
        const char *cas;
        uint32_t lettre, sms, media;
        bool vide;
    } cas[] = {
        {"rien", 0, 0, 0, true},
        {"lettre", 3, 0, 0, false},
        {"sms", 0, 4, 0, false},
        {"média", 0, 0, 5, false},
    };
    for (const auto &c : cas) {
        // The record stays in memory and the method is static, so the numbers 2 to 5 need not name
        // existing rows. The staff member, comment and person are filled in every case, including
        // the one expected to be empty.
        TypeSuiviAbsenceRetard r{};
        r.NumeroPersonnel = 2;
        r.Commentaire = u"Appel à la famille"_s;
        r.Interlocuteur = u"Le père"_s;
        r.NumeroLettreType = c.lettre;
        r.NumeroSMSType = c.sms;
        r.NumeroMedia = c.media;
        EXPECT_EQ(TXiSuiviAbsenceRetard::EstSuiviVide(r), c.vide) << c.cas;
    }
}

// The settled flag and the pupil of each kind's element.
TEST_F(TSuivisEssai, ElementEtEleveDeSuivi) {
    // The elements are created while the array is being filled, one settled and one not for each
    // kind. The pupils alternate from one kind to the next, so that reading the neighbouring
    // kind's table under the same number would give the wrong pupil.
    const struct {
        const char *cas;
        TypeGenreAbsenceRetard genre;
        uint32_t element;
        bool regle;
        uint32_t eleve;
    } cas[] = {
        {"absence réglée", GAR_Absence, Absence(Lea, true), true, Lea},
        {"absence", GAR_Absence, Absence(Paul), false, Paul},
        {"retard réglé", GAR_Retard, Retard(Paul, true), true, Paul},
        {"retard", GAR_Retard, Retard(Lea), false, Lea},
        {"repas réglé", GAR_AbsenceRepas, AbsenceRepas(Lea, true), true, Lea},
        {"repas", GAR_AbsenceRepas, AbsenceRepas(Paul), false, Paul},
        {"internat réglé", GAR_AbsenceInternat, AbsenceInternat(Paul, true), true, Paul},
        {"internat", GAR_AbsenceInternat, AbsenceInternat(Lea), false, Lea},
    };
    for (const auto &c : cas) {
        const uint32_t n = S.Creer(Suivi(c.genre, c.element));
        EXPECT_EQ(S.ElementDeSuiviRegle(n), c.regle) << c.cas;
        EXPECT_EQ(S.EleveDeSuivi(n), c.eleve) << c.cas;
    }
    // For a follow-up that does not exist, the two methods answer false and 0. A caller cannot
    // tell this false from that of an unsettled element.
    EXPECT_FALSE(S.ElementDeSuiviRegle(999));
    EXPECT_EQ(S.EleveDeSuivi(999), 0u);
}

// The base gives each kind's table.
TEST_F(TSuivisEssai, TablesDesGenres) {
    TBaseEcoleEssai &b = *Base;
    EXPECT_EQ(b.XiDeGenreAbsenceRetard(GAR_Absence), b.XiAbsenceEleve);
    EXPECT_EQ(b.XiDeGenreAbsenceRetard(GAR_Retard), b.XiRetard);
    EXPECT_EQ(b.XiDeGenreAbsenceRetard(GAR_AbsenceRepas), b.XiAbsenceRepas);
    EXPECT_EQ(b.TableDeGenreAbsenceRetard(GAR_AbsenceInternat), b.XiAbsenceInternat);
    // 4 lies outside the four kinds and gives a null pointer, so a caller holding an unchecked
    // kind has to test the result.
    EXPECT_EQ(b.XiDeGenreAbsenceRetard(TypeGenreAbsenceRetard(4)), nullptr);
}

// A rollback gives the follow-ups back.
TEST_F(TSuivisEssai, Annulation) {
    const uint32_t a = Absence(Lea);
    const uint32_t n = S.Creer(Suivi(GAR_Absence, a, Telephone));
    // The block deletes one follow-up and creates another before being undone. The final list
    // checks both directions at once: the deleted row is back under its old number and the added
    // one is gone.
    FaireEtAnnuler(*Base, [&] {
        S.Supprimer({n});
        S.Creer(Suivi(GAR_Absence, a, Courrier));
    });
    EXPECT_EQ(S.SuivisDeElement(a, GAR_Absence), TCardinalDynArray({n}));
}
