/*
 * Runs the course label service against a trial school base and checks what it leaves in the
 * tables. The fixture registers the service and two doubles in one proxy list, so the service
 * reaches them through their interfaces. The absence reason double writes to the same base, which
 * lets one snapshot cover its work and the service's together. Timetable changes go by another
 * way, an extension of the base that counts calls. The fixture must attach the list before it
 * builds the services and detach it last.
 */
#include "services/contrats/ServicesAutourDesCours.h"
#include "services/cours/ServiceEtiquetteCours.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/types/NotificationChgtTav.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

// Counts the timetable changes it is told of.
class TNotificationEssai : public TObjetInterfacable, public INotificationChgtTav {
    TAV_INTERFACES(TNotificationEssai, TObjetInterfacable, INotificationChgtTav)
public:
    TNotificationEssai() : TObjetInterfacable(true) {}
    int Changements = 0;
    // The argument is ignored: a test learns how many times the timetable was told of a change,
    // not which change.
    void ChangementTav(int32_t) override { ++Changements; }
};

// The absence reasons: each loses its label, and the one it is told refuses.
class TFauxMotifAbsenceRessource : public TFauxServiceCours, public IServiceMotifAbsenceRessource {
    TAV_INTERFACES(TFauxMotifAbsenceRessource, TFauxServiceCours, IServiceMotifAbsenceRessource)
    TAV_CLASSE(TFauxMotifAbsenceRessource, TFauxServiceCours)
public:
    using TFauxServiceCours::TFauxServiceCours;
    // With the default 0 the loop below passes over no reason but one numbered 0.
    uint32_t Refuse = 0;
    TPtr<IResultat> ModifierEtiquetteTableau(std::span<const uint32_t> AMotifs, uint32_t AEtiquette,
                                             TypeOptionOperationTableau) override {
        TXiMotifAbsenceRessource &motifs = *BaseViVur()->XiMotifAbsenceRessource;
        for (uint32_t m : AMotifs) {
            // Carries on after a refusal, as its callers ask.
            if (m == Refuse) continue;
            // The record is read whole, changed in one field and written back, so the reason's
            // other fields stay as they were.
            TypeMotifAbsenceRessource r = motifs.GetExistant(m);
            r.NumeroEtiquette = AEtiquette;
            motifs.Modifier(m, r);
        }
        // The result is null whether or not a reason was passed over, so a test has to read the
        // table to see which reasons kept their label.
        return nullptr;
    }
    // What the label service never calls.
    void CreerSurModele(TypeMotifAbsenceRessource &, uint32_t &) override { NonSimule(); }
    void Creer(TColor, const TypeTableauStatutsMotifs &, const QString &, uint32_t &) override {
        NonSimule();
    }
    void ModifierCouleurMotif(uint32_t, TColor) override { NonSimule(); }
    void ModifierStatutMotifDeGenre(uint32_t, TypeGenreRessource, TypeStatutMotif) override {
        NonSimule();
    }
    void ModifierStatutDEP(uint32_t, TypeStatutDEP) override { NonSimule(); }
    void ModifierLibelle(uint32_t, const QString &) override { NonSimule(); }
    void ModifierEtiquette(uint32_t, uint32_t) override { NonSimule(); }
    void Supprimer(uint32_t) override { NonSimule(); }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        NonSimule();
    }

protected:
    // Being noreturn lets SupprimerTableau, which must give back a pointer, end on this call
    // without a return statement.
    [[noreturn]] static void NonSimule() {
        throw EErreurAnormale(QStringLiteral("non simulé : motif d'absence"));
    }
    // Publishes the double under the interface's identifier, which is how a lookup in the list
    // finds it in place of a real service.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceMotifAbsenceRessource::IID));
    }
};

struct TEssaiEtiquetteCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceEtiquetteCours> Service;
    TPtr<TFauxRelationCoursEtiquette> Usages;
    TPtr<TFauxMotifAbsenceRessource> Motifs;
    TPtr<TNotificationEssai> Notification = ::Creer<TNotificationEssai>();

    // The list is attached and the notification registered before the label service is built, so
    // both are there by the time it runs.
    TEssaiEtiquetteCours() {
        Base->SetListeProxies(&Liste);
        // The notification is found through the base's extension dictionary, keyed by interface
        // identifier, and not through the proxy list as the services are.
        Base->DictionnaireExtensions().AjouterExtension(
            INotificationChgtTav::IID, TPtr<IInterface>(Notification->CommeInterface()));
        ::Creer<TServiceEtiquetteCours>(&Liste, Base.get());
        Usages = ::Creer<TFauxRelationCoursEtiquette>(&Liste, Base.get());
        Motifs = ::Creer<TFauxMotifAbsenceRessource>(&Liste, Base.get());
        Service = Liste.GetService<IServiceEtiquetteCours>();
    }
    // Members are destroyed in reverse order, so the list dies before the base. The base is
    // therefore made to forget the list here, after the service pointers are released and the list
    // emptied.
    ~TEssaiEtiquetteCours() override {
        Service.reset();
        Usages.reset();
        Motifs.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Creer(const QString &ARaison) {
        uint32_t n = 0;
        Service->Creer(ARaison, n);
        return n;
    }
    uint32_t Cours() {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.StatutCours = EnseignementNormal;
        return Base->XiCours->Creer(c);
    }
    // One row ties a course to a label for a single cycle: a label used on weeks 2 and 5 takes two
    // calls.
    uint32_t Usage(uint32_t ACours, uint32_t AEtiquette, uint32_t ACycle) {
        return Base->XiRelationCoursEtiquette->Creer(
            TypeRelationCoursEtiquette{0, ACours, AEtiquette, ACycle});
    }
    uint32_t Motif(const QString &ALibelle, uint32_t AEtiquette) {
        TypeMotifAbsenceRessource m = Base->XiMotifAbsenceRessource->Defaut();
        m.Libelle = ALibelle;
        m.NumeroEtiquette = AEtiquette;
        return Base->XiMotifAbsenceRessource->Creer(m);
    }
    TypeEtiquetteCours Lire(uint32_t A) const { return Base->XiEtiquetteCours->GetExistant(A); }
};

// Covers creation with an empty reason, the change from a model, and the single field changes with
// the notifications they cause.
TEST_F(TEssaiEtiquetteCours, CreerEtModifier) {
    const uint32_t vide = Creer(QString());
    EXPECT_EQ(Lire(vide).Raison, QString());
    EXPECT_EQ(Lire(vide).OrigineCreation, OCEC_Utilisateur);

    const uint32_t e = Creer(QStringLiteral("Sortie"));
    TypeEtiquetteCours modele = Lire(e);
    // A made-up identifier must not reach the table. The service replaces it in the model, passed
    // by reference, so table and model end with the same identifier, which is not 424242.
    modele.Ident = 424242;
    modele.Code = QStringLiteral("SO");
    Service->ModifierSurModele(e, modele);
    EXPECT_EQ(Lire(e).Ident, modele.Ident);
    EXPECT_NE(modele.Ident, 424242u);
    EXPECT_EQ(Lire(e).Code, "SO");
    EXPECT_THROW(Service->ModifierSurModele(9999, modele), EExceptionArticleInexistant);

    Service->ModifierLibelle(e, TypeGenreRessource::Salle, QStringLiteral("Salle fermée"));
    EXPECT_EQ(Lire(e).Libelles[size_t(TypeGenreRessource::Salle)], "Salle fermée");
    // Used by no course: the timetable hears nothing.
    EXPECT_EQ(Notification->Changements, 0);
    // From here a course uses the label on week 3, so the count goes from 0 to 1 with the reason
    // and to 2 with the code.
    Usage(Cours(), e, 3);
    Service->ModifierRaison(e, QStringLiteral("Sortie pédagogique"));
    EXPECT_EQ(Lire(e).Raison, "Sortie pédagogique");
    EXPECT_EQ(Notification->Changements, 1);
    Service->ModifierCode(e, QStringLiteral("SP"));
    EXPECT_EQ(Notification->Changements, 2);
}

// Deleting a label removes its rows for courses and clears it from absence reasons, while the
// second label, set up in the same way, shows that nothing else is touched.
TEST_F(TEssaiEtiquetteCours, SupprimerEmporteSesUsages) {
    const uint32_t e = Creer(QStringLiteral("Annulé"));
    const uint32_t gardee = Creer(QStringLiteral("Déplacé"));
    const uint32_t c = Cours();
    Usage(c, e, 2);
    Usage(c, e, 5);
    const uint32_t autre = Usage(c, gardee, 6);
    const uint32_t motif = Motif(QStringLiteral("Grève"), e);
    const uint32_t motifAutre = Motif(QStringLiteral("Stage"), gardee);

    // A refused use takes the whole deletion back.
    Usages->Refuser = true;
    // Taken after the set-up and compared after the throw: an empty difference means that the
    // refused deletion left no trace in the base.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_THROW(Service->Supprimer(e), EExceptionSerialisable);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // The same call passes once the refusal is lifted, which shows that the double alone made the
    // first one fail.
    Usages->Refuser = false;
    Service->Supprimer(e);
    EXPECT_FALSE(Base->XiEtiquetteCours->Existe(e));
    EXPECT_TRUE(Base->XiRelationCoursEtiquette->DEtiquette(e).isEmpty());
    EXPECT_TRUE(Base->XiRelationCoursEtiquette->Existe(autre));
    // The reason itself survives its label: its label number just goes back to 0.
    EXPECT_EQ(Base->XiMotifAbsenceRessource->GetExistant(motif).NumeroEtiquette, 0u);
    EXPECT_EQ(Base->XiMotifAbsenceRessource->GetExistant(motifAutre).NumeroEtiquette, gardee);
    EXPECT_THROW(Service->Supprimer(e), EExceptionArticleInexistant);
}

} // namespace
