#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/conseils/ConvocationConseil.h"
#include "school/parametres/ParametresContact.h"
#include "school/requetes/SessionsConseilEssai.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct ServiceResponsableChamps : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    IServiceResponsable &S = *Services.Responsables;
    int FAdresses = 0;

    uint32_t Creer(const QString &ANom, const QString &AAdresse1 = {}) {
        uint32_t n = 0;
        S.Creer(ANom, u"Paul"_s, AAdresse1.isEmpty() ? QString::number(++FAdresses) : AAdresse1, 0,
                n);
        return n;
    }
    // A guardian whose contact row was given up.
    uint32_t CreerSansCoordonnees(const QString &ANom) {
        const uint32_t r = Creer(ANom);
        S.ModifierCoordonnees(r, 0, true);
        return r;
    }
    TypeResponsable Ligne(uint32_t A) const { return Base->XiResponsable->GetExistant(A); }
    TypeCoordonnees Coordonnees(uint32_t A) const {
        return Base->XiCoordonnees->GetExistant(Ligne(A).NumeroCoordonnees);
    }
    qsizetype NombreCoordonnees() const { return Base->XiCoordonnees->TousLesNumeros().size(); }
    uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ARang) {
        uint32_t n = 0;
        Services.Liens->Creer(AEleve, AResponsable, ARang, n);
        return n;
    }
};

} // namespace

TEST_F(ServiceResponsableChamps, NomsEtCivilite) {
    const uint32_t r = Creer(u"Martin"_s, u"1 rue Basse"_s);
    // The search runs on the stored rows: the guardian's own name finds himself.
    EXPECT_THROW(S.ModifierNom(r, u"Martin"_s), EHomonymeDetecte);
    EXPECT_THROW(S.ModifierPrenoms(r, u"Paul"_s), EHomonymeDetecte);

    // The birth name is trimmed before it is compared with the name, whose case counts.
    EXPECT_THROW(S.ModifierNomDeNaissance(r, u"  Martin "_s), EResultat);
    EXPECT_EQ(Ligne(r).NomDeNaissance, QString());
    S.ModifierNomDeNaissance(r, u" MARTIN "_s);
    EXPECT_EQ(Ligne(r).NomDeNaissance, u"MARTIN"_s);

    // A new name equal to the birth name clears it.
    S.ModifierNomDeNaissance(r, u"Durand"_s);
    S.ModifierNom(r, u"Durand"_s);
    EXPECT_EQ(Ligne(r).Nom, u"Durand"_s);
    EXPECT_EQ(Ligne(r).NomDeNaissance, QString());

    // A missing civility is refused before anything changes; the stored one finds the
    // guardian himself.
    const TypeResponsable avant = Ligne(r);
    EXPECT_THROW(S.ModifierCivilite(r, 999), EExceptionArticleInexistant);
    EXPECT_EQ(Ligne(r).NumeroCivilite, avant.NumeroCivilite);
    EXPECT_THROW(S.ModifierCivilite(r, avant.NumeroCivilite), EHomonymeDetecte);
    EXPECT_THROW(S.ModifierSituation(r, 999), EExceptionArticleInexistant);
    EXPECT_THROW(S.ModifierProfession(r, 999), EExceptionArticleInexistant);
    EXPECT_THROW(S.ModifierDateNaissance(999, 1.0), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsableChamps, ImportsSiecleCumulesParDate) {
    const uint32_t r = Creer(u"Martin"_s);
    const TDateTime jour1 = 46000, jour2 = 46001;
    S.ModifierInfosImportSiecle(r, jour1, TypeModificationsSiecleResponsable{msrCivilite});
    S.ModifierInfosImportSiecle(r, jour1, TypeModificationsSiecleResponsable{msrVille});
    EXPECT_EQ(Ligne(r).ModificationsSiecle,
              (TypeModificationsSiecleResponsable{msrCivilite, msrVille}));
    S.ModifierInfosImportSiecle(r, jour2, TypeModificationsSiecleResponsable{msrEMail});
    EXPECT_EQ(Ligne(r).ModificationsSiecle, TypeModificationsSiecleResponsable{msrEMail});
    EXPECT_EQ(Ligne(r).DateImportSiecle, jour2);
}

TEST_F(ServiceResponsableChamps, TableauxAvecOuSansTransaction) {
    // A missing guardian second in the array, under OOT_AnnulerSiErreur: the plain forms keep
    // the first change, the transactional ones roll it back.
    struct Cas {
        const char *Nom;
        std::function<void(std::span<const uint32_t>)> Appliquer;
        bool TypeResponsable::*Champ;
        bool Garde;
    };
    const Cas cas[] = {
        {"destinataire",
         [&](auto T) {
             S.ModifierDestinataireInfosGeneralesTableau(T, false, OOT_AnnulerSiErreur);
         },
         &TypeResponsable::DestinataireInfosGenerales, true},
        {"interdiction",
         [&](auto T) { S.ModifierInterdictionReponseMessageTableau(T, true, OOT_AnnulerSiErreur); },
         &TypeResponsable::InterdictionReponseMessage, false},
        {"conseil", [&](auto T) { S.ModifierEstMembreDuCATableau(T, true, OOT_AnnulerSiErreur); },
         &TypeResponsable::EstMembreDuCA, false},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t r = Creer(u"Martin"_s);
        const bool avant = Ligne(r).*c.Champ;
        EXPECT_THROW(c.Appliquer(std::array{r, 999u}), EResultat);
        EXPECT_EQ(Ligne(r).*c.Champ != avant, c.Garde);
        c.Appliquer(std::array{r});
        EXPECT_NE(Ligne(r).*c.Champ, avant);
    }
}

TEST_F(ServiceResponsableChamps, CoordonneesCreeesAuPremierChangement) {
    const uint32_t r = CreerSansCoordonnees(u"Martin"_s);
    EXPECT_EQ(Ligne(r).NumeroCoordonnees, 0u);
    const qsizetype avant = NombreCoordonnees();

    // Without contact details the mobile's code has nowhere to go.
    S.ModifierIndicatif(r, u"41"_s);
    EXPECT_EQ(Ligne(r).NumeroCoordonnees, 0u);
    EXPECT_EQ(NombreCoordonnees(), avant);

    // A refusal of the new row leaves neither the row nor its number.
    EXPECT_THROW(S.ModifierVille(r, 999), Exception);
    EXPECT_EQ(Ligne(r).NumeroCoordonnees, 0u);
    EXPECT_EQ(NombreCoordonnees(), avant);

    S.ModifierAdresse2(r, u"Bâtiment B"_s);
    ASSERT_NE(Ligne(r).NumeroCoordonnees, 0u);
    const TypeCoordonnees c = Coordonnees(r);
    EXPECT_EQ(c.Adresse2, u"Bâtiment B"_s);
    EXPECT_EQ(c.Adresse1, QString());
    EXPECT_TRUE(c.CourrierPapierAutorise);
    const QString defaut = Base->ParametresContact->GetIndicatifTelephonique();
    EXPECT_EQ(c.TelephonePortable.Indicatif(), defaut);

    // The mobile's number keeps its code, the code its number.
    S.ModifierTelephonePortable(r, u"06 12 34 56 78"_s);
    EXPECT_EQ(Coordonnees(r).TelephonePortable.Numero(), u"0612345678"_s);
    S.ModifierIndicatif(r, u"+41"_s);
    EXPECT_EQ(Coordonnees(r).TelephonePortable.Indicatif(), u"41"_s);
    EXPECT_EQ(Coordonnees(r).TelephonePortable.Numero(), u"0612345678"_s);

    S.ModifierTelephoneBureau(r, TypeTelephone(u"33"_s, u"0145454545"_s));
    EXPECT_EQ(Coordonnees(r).AutreTelephone.Numero(), u"0145454545"_s);
    EXPECT_EQ(Coordonnees(r).TelephoneFixe.Numero(), QString());
}

TEST_F(ServiceResponsableChamps, ConsentementEmail) {
    // An existing row always has its consent corrected, whatever the caller asks; a new row
    // as the caller says.
    const uint32_t avec = Creer(u"Martin"_s);
    S.ModifierEmail(avec, u"p.martin@exemple.fr"_s, false);
    EXPECT_TRUE(Coordonnees(avec).EmailAutorise);
    S.ModifierEmail(avec, u"paul@exemple.fr"_s, false);
    EXPECT_TRUE(Coordonnees(avec).EmailAutorise);
    S.ModifierAutorisationEmail(avec, false);
    S.ModifierEmail(avec, u"autre@exemple.fr"_s, true);
    EXPECT_FALSE(Coordonnees(avec).EmailAutorise); // one address for another: unchanged
    S.ModifierAutorisationEmail(avec, true);
    S.ModifierEmail(avec, QString(), false);
    EXPECT_FALSE(Coordonnees(avec).EmailAutorise);

    struct Cas {
        bool Correction, Autorise;
    };
    for (const Cas c : {Cas{false, false}, Cas{true, true}}) {
        const uint32_t sans = CreerSansCoordonnees(u"Durand%1"_s.arg(c.Correction));
        S.ModifierEmail(sans, u"d@exemple.fr"_s, c.Correction);
        EXPECT_EQ(Coordonnees(sans).Email, u"d@exemple.fr"_s);
        EXPECT_EQ(Coordonnees(sans).EmailAutorise, c.Autorise);
    }
}

TEST_F(ServiceResponsableChamps, ModifierCoordonnees) {
    const uint32_t r = Creer(u"Martin"_s), autre = Creer(u"Durand"_s);
    const uint32_t sienne = Ligne(r).NumeroCoordonnees;
    // Another guardian's row: refused, nothing changed.
    EXPECT_THROW(S.ModifierCoordonnees(r, Ligne(autre).NumeroCoordonnees, true), EResultat);
    EXPECT_EQ(Ligne(r).NumeroCoordonnees, sienne);
    EXPECT_TRUE(Base->XiCoordonnees->Existe(sienne));

    // A free row: taken, the former one kept or deleted as asked.
    const uint32_t libre1 = Base->CreerCoordonnees(u"3 rue Neuve"_s);
    S.ModifierCoordonnees(r, libre1, false);
    EXPECT_EQ(Ligne(r).NumeroCoordonnees, libre1);
    EXPECT_TRUE(Base->XiCoordonnees->Existe(sienne));
    const uint32_t libre2 = Base->CreerCoordonnees(u"4 rue Neuve"_s);
    S.ModifierCoordonnees(r, libre2, true);
    EXPECT_FALSE(Base->XiCoordonnees->Existe(libre1));
}

TEST_F(ServiceResponsableChamps, DestinatairesSMS) {
    // Each case: a pupil, his legal guardian 1 at "1 rue de l'Église" 75001 with a mobile,
    // his legal guardian 2 as the case says.
    struct Cas {
        const char16_t *Adresse1, *CodePostal;
        bool Mobile1, Mobile2;
        bool Sms1, Sms2;
    };
    const Cas cas[] = {
        {u"1 RUE DE L'EGLISE ", u"75001", true, true, true, false}, // same address
        {u"1 rue de l'Église", u"75002", true, true, true, true},   // another postcode
        {u"8 rue Haute", u"75001", true, false, true, false},       // no mobile
        {u"8 rue Haute", u"75001", false, true, false, true},       // 1 without mobile
    };
    int i = 0;
    for (const Cas &c : cas) {
        SCOPED_TRACE(i);
        const uint32_t eleve = Base->CreerEleve(u"Eleve%1"_s.arg(++i));
        const uint32_t r1 = Creer(u"Un%1"_s.arg(i), u"1 rue de l'Église"_s);
        const uint32_t r2 = Creer(u"Deux%1"_s.arg(i), QString::fromUtf16(c.Adresse1));
        S.ModifierCodePostal(r1, u"75001"_s);
        S.ModifierCodePostal(r2, QString::fromUtf16(c.CodePostal));
        if (c.Mobile1) S.ModifierTelephonePortable(r1, u"0611111111"_s);
        if (c.Mobile2) S.ModifierTelephonePortable(r2, u"0622222222"_s);
        S.ModifierAutorisationSMS(r1, !c.Sms1);
        S.ModifierAutorisationSMS(r2, !c.Sms2);
        Lien(eleve, r1, 1);
        Lien(eleve, r2, 2);
        S.ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::array{eleve});
        EXPECT_EQ(Coordonnees(r1).SMSAutorise, c.Sms1);
        EXPECT_EQ(Coordonnees(r2).SMSAutorise, c.Sms2);
    }
}

TEST_F(ServiceResponsableChamps, DestinatairesSMSSelectionVideNeChangeRien) {
    const uint32_t seul = Creer(u"Seul"_s), autre = Creer(u"Autre"_s);
    const uint32_t eleveSansLien = Base->CreerEleve(u"Orphelin"_s);
    S.ModifierAutorisationSMSTableau(std::array{seul, autre}, true, OOT_AnnulerSiErreur);
    S.ReinitialiserDestinatairesSMSPourResponsables({});
    S.ReinitialiserDestinatairesSMSPourResponsablesDEleves(std::array{eleveSansLien});
    EXPECT_TRUE(Coordonnees(seul).SMSAutorise);
    EXPECT_TRUE(Coordonnees(autre).SMSAutorise);
    // A selection reaches its guardians only; the whole base reaches every one.
    S.ReinitialiserDestinatairesSMSPourResponsables(std::array{seul});
    EXPECT_FALSE(Coordonnees(seul).SMSAutorise);
    EXPECT_TRUE(Coordonnees(autre).SMSAutorise);
    S.ReinitialiserDestinatairesSMS();
    EXPECT_FALSE(Coordonnees(autre).SMSAutorise);
}

TEST_F(ServiceResponsableChamps, ReserverIdPrv) {
    const uint32_t attribue = Creer(u"Un"_s), libre = Creer(u"Deux"_s), pris = Creer(u"Trois"_s);
    S.ModifierIdPrv(attribue, 1234);
    uint32_t id = 0;
    S.ReserverIdPrvSiNonAttribue(attribue, id);
    EXPECT_EQ(id, 1234u);
    EXPECT_EQ(Ligne(attribue).IdPrv, 1234u);

    // Without identifier, its Ident when free, stored in its reserved form.
    const uint32_t ident = Ligne(libre).Ident;
    ASSERT_LT(ident, 100000u);
    S.ReserverIdPrvSiNonAttribue(libre, id);
    EXPECT_EQ(id, ident);
    EXPECT_EQ(Ligne(libre).IdPrv, ident + 100000);

    // Its Ident held by another: a drawn value.
    S.ModifierIdPrv(attribue, Ligne(pris).Ident);
    TSourceAleatoireSuite source({4242});
    TSourceAleatoireImposee imposee(source);
    S.ReserverIdPrvSiNonAttribue(pris, id);
    EXPECT_EQ(id, 4242u);
    EXPECT_EQ(Ligne(pris).IdPrv, 104242u);
    EXPECT_THROW(S.ReserverIdPrvSiNonAttribue(999, id), EExceptionArticleInexistant);
}

TEST_F(ServiceResponsableChamps, SupprimerSansConvocationEtSansEleve) {
    const uint32_t eleve = Base->CreerEleve(u"Martin"_s);
    const uint32_t parent = Creer(u"Parent"_s), convoque = Creer(u"Convoque"_s),
                   isole = Creer(u"Isole"_s);
    Lien(eleve, parent, 1);
    TypeConvocationConseil convocation = Base->XiConvocationConseil->Defaut();
    convocation.NumeroConseil =
        CreerConseil(*Base, CreerSessionConseil(*Base, 46000, 46010), 0, Pose);
    convocation.GenreConvoque = GCC_Responsable;
    convocation.NumeroConvoque = convoque;
    Base->XiConvocationConseil->Creer(convocation);

    S.SupprimerSansConvocationEtSansEleve(OOT_AnnulerSiErreur);
    EXPECT_FALSE(Base->XiResponsable->Existe(isole));
    EXPECT_TRUE(Base->XiResponsable->Existe(parent));
    EXPECT_TRUE(Base->XiResponsable->Existe(convoque));

    // Nobody left to delete: an empty deletion.
    const TPtr<IResultat> r = S.SupprimerSansConvocationEtSansEleve(OOT_ContinuerSiErreur);
    EXPECT_EQ(r, nullptr);
    EXPECT_EQ(Base->XiResponsable->TousLesNumeros().size(), 2);
}
