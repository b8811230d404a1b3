#include "services/socle/EssaiServices.h"
#include "services/support/AllerRetourService.h"
#include "services/support/SallesStockees.h"

#include "services/socle/IndividuAuteurCS.h"
#include "services/socle/SerialisateursArticles.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Site.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/CustomXi.h"

#include <functional>
#include <memory>

namespace {

// Two sites, the first dropped: the second's number is reused, its identifier is new.
uint32_t SiteRenumerote(TBaseViVur &ABase) {
    const auto site = [&](const QString &ANom) {
        return ABase.XiSite->Creer(TypeSite{0, OCS_Utilisateur, ANom, TXiSite::CouleurParDefaut});
    };
    ABase.XiSite->Supprimer({site(QStringLiteral("Ancien"))});
    site(QStringLiteral("Est"));
    ABase.XiSite->Supprimer({site(QStringLiteral("Vide"))});
    return site(QStringLiteral("Nord"));
}

// The rooms' service called as a peer calls it, the rooms having a stored form made after
// the service (and its serialisers).
struct TEssaiLignes : TEssaiServices {
    TSallesStockees Stockees{*Base};
    TAllerRetourService Route{Liste, *Base, IServiceLignesEssai::IID, Stockees.Net.get()};
    TPtr<IServiceLignesEssai> Client = Route.Client<IServiceLignesEssai>();
};

// Calls through the channel's client after running a step on the sending side.
class TCanalAvantEnvoi : public TCanalEssai {
public:
    using TCanalEssai::TCanalEssai;
    QByteArray Appeler(const TGUID &AGuid, int32_t AMethode, const QByteArray &AParametres,
                       uint32_t AAutorisations, bool AAsynchrone) override {
        if (AvantEnvoi) AvantEnvoi();
        return TCanalEssai::Appeler(AGuid, AMethode, AParametres, AAutorisations, AAsynchrone);
    }
    std::function<void()> AvantEnvoi;
};

QByteArray EcrireObjet(TObjetSerialisable *AObjet, const TPtr<IInterface> &AContexte) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
    f->SetContexte(AContexte);
    f->WriteObject(AObjet->CommeInterface(), TFSTout::ClassType());
    return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
}

TPtr<TIndividuAuteurCS> LireIndividu(const QByteArray &AOctets, const TPtr<IInterface> &AContexte) {
    const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
    f->SetContexte(AContexte);
    const TPtr<IInterface> lu = f->ReadObject(TFSTout::ClassType());
    return TPtr<TIndividuAuteurCS>(dynamic_cast<TIndividuAuteurCS *>(lu.get()));
}

} // namespace

// The room crosses whole in the stored layout: its site as an identifier, found again as the
// receiving side's number; what the layout leaves out comes back as the table's default.
TEST_F(TEssaiLignes, UneLigneTraverseEntiereSesReferencesTraduites) {
    ASSERT_TRUE(Client);
    const uint32_t site = SiteRenumerote(*Base);
    ASSERT_NE(Base->XiSite->IdentDeNumero(site), site);
    TypeSalle salle;
    Base->XiSalle->Lire(Salles[1], salle);
    salle.Nom = QStringLiteral("Labo");
    salle.Capacite = 24;
    salle.NumeroSite = site;
    salle.Infos = QStringLiteral("non stocké");
    EXPECT_EQ(Client->RecevoirSalle(Salles[1], salle), Salles[1]);
    ASSERT_EQ(Service->SallesRecues.size(), 1);
    const TypeSalle &recue = Service->SallesRecues[0];
    EXPECT_EQ(recue.Ident, salle.Ident);
    EXPECT_EQ(recue.Nom, QStringLiteral("Labo"));
    EXPECT_EQ(recue.Capacite, 24u);
    EXPECT_EQ(recue.NumeroSite, site);
    EXPECT_EQ(recue.Infos, QString());
    // A reference the layout cannot translate refuses the call before it is sent.
    Service->SallesRecues.clear();
    salle.NumeroSite = site + 50;
    EXPECT_THROW(Client->RecevoirSalle(Salles[1], salle), EResultat);
    EXPECT_TRUE(Service->SallesRecues.isEmpty());
}

// Made before the rooms had a stored form, the serialiser finds it on first use, with no
// context; with no stored form at all, it says so.
TEST_F(TEssaiServices, UnSerialiseurDeLigneFaitAvantSaTableEcrit) {
    const TPtr<TSerialisateurParametreArticle> s =
        Creer<TSerialisateurParametreArticle>(Base->XiSalle);
    std::unique_ptr<TConteneurParametre> c(s->CreerConteneur(QStringLiteral("ASalle")));
    Base->XiSalle->Lire(Salles[2], *static_cast<TypeSalle *>(c->FAdresseValeur));
    const auto ecrire = [&] {
        const auto f = CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
        s->EcrireValeur(c.get(), f.get(), nullptr, false);
        return static_cast<TMemoryStream *>(f->TCustomFormateur::GetStream())->Octets();
    };
    EXPECT_THROW(ecrire(), Exception);
    const TSallesStockees stockees(*Base);
    const QByteArray octets = ecrire();
    std::unique_ptr<TConteneurParametre> lu(s->CreerConteneur(QStringLiteral("ASalle")));
    s->LireValeur(lu.get(), CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, octets).get(),
                  nullptr, false);
    EXPECT_EQ(static_cast<TypeSalle *>(lu->FAdresseValeur)->Nom, QStringLiteral("S2"));
}

// A number read on the receiving side that no row carries any more: the call is not run.
TEST_F(TEssaiServices, UnAppelNommantUneLigneSupprimeeNestPasExecute) {
    TAllerRetourService route(Liste, *Base, IServiceSallesEssai::IID);
    const TPtr<TCanalAvantEnvoi> canal = Creer<TCanalAvantEnvoi>(&Liste);
    canal->Contexte = route.Canal->Contexte;
    route.ProxyClient->SetInvocateurService(TPtr<IInvocateurService>(canal.get()));
    const TPtr<IServiceSallesEssai> client = route.Client<IServiceSallesEssai>();
    // Written while the row lives, deleted before the request is read.
    canal->AvantEnvoi = [&] { Base->XiSalle->Supprimer({Salles[1]}); };
    EXPECT_THROW(client->Renvoyer(Salles[1]), EExceptionArticleInexistant);
    EXPECT_TRUE(Service->NumerosRecus.isEmpty());
    canal->AvantEnvoi = nullptr;
    EXPECT_EQ(client->Renvoyer(Salles[2]), Salles[2]);
}

// An individual crosses as its genre and its row's identifier, the number found again in the
// reading base; a genre without a table passes the number through.
TEST_F(TEssaiServices, UnIndividuAuteurTraverseParSonIdentifiant) {
    TAllerRetourService route(Liste, *Base, IServiceSallesEssai::IID);
    const TPtr<IInterface> &contexte = route.Canal->Contexte;
    const auto prof = [&](const QString &ANom) {
        return Base->XiProfesseur->Creer(Base->NouveauProfesseur(ANom, QStringLiteral("A")));
    };
    Base->XiProfesseur->Supprimer({prof(QStringLiteral("Ancien"))});
    prof(QStringLiteral("Berger"));
    Base->XiProfesseur->Supprimer({prof(QStringLiteral("Vide"))});
    const uint32_t martin = prof(QStringLiteral("Martin"));
    ASSERT_NE(Base->XiProfesseur->IdentDeNumero(martin), martin);

    const struct {
        TypeIndividuAuteur Individu;
    } cas[] = {{{GIA_Professeur, martin}}, {{GIA_Professeur, 0}}, {{GIA_Administratif, 77}}};
    for (const auto &c : cas) {
        const auto lu = LireIndividu(
            EcrireObjet(Creer<TIndividuAuteurCS>(Base.get(), c.Individu).get(), contexte),
            contexte);
        ASSERT_TRUE(lu);
        EXPECT_TRUE(lu->Individu() == c.Individu) << int(c.Individu.Genre) << c.Individu.Numero;
        EXPECT_EQ(lu->Base(), Base.get());
    }

    // Strict both ways: a number no row holds is not written, an identifier no row carries
    // any more is not read.
    EXPECT_THROW(
        EcrireObjet(Creer<TIndividuAuteurCS>(Base.get(), GIA_Professeur, martin + 40).get(),
                    contexte),
        EExceptionArticleInexistant);
    const QByteArray martinEcrit =
        EcrireObjet(Creer<TIndividuAuteurCS>(Base.get(), GIA_Professeur, martin).get(), contexte);
    // The reading context must give a school base.
    EXPECT_THROW(LireIndividu(martinEcrit,
                              TPtr<IInterface>(Creer<TContexteSerialisation>()->CommeInterface())),
                 Exception);
    Base->XiProfesseur->Supprimer({martin});
    EXPECT_THROW(LireIndividu(martinEcrit, contexte), EExceptionArticleInexistant);
}

TEST_F(TEssaiServices, UnTableauDIndividusAuteurs) {
    const QList<TypeIndividuAuteur> individus = {
        {GIA_Eleve, 3}, {GIA_Professeur, 1}, {GIA_Administratif, 0}, {GIA_Eleve, 3}};
    const TArrayIndividuAuteurCS objets = IndividusAuteursCS(Base.get(), individus);
    ASSERT_EQ(objets.size(), 4);
    for (const TPtr<TIndividuAuteurCS> &o : objets) EXPECT_EQ(o->Base(), Base.get());
    EXPECT_EQ(IndividusAuteurs(objets), individus);
    EXPECT_TRUE(IndividusAuteurs(IndividusAuteursCS(Base.get(), {})).isEmpty());
}
