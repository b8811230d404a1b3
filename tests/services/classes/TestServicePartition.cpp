/*
 * Exercises the partition service on a small school base: splitting a class, finding or creating a
 * partition, alternating colours, swapping the pupils of two halves, and deleting. Test doubles
 * for groups, class parts and pupil moves sit in the same proxy list as the service. Two of them
 * log calls as text, so the tests can check the order of the calls as well as the rows left in the
 * base. Refused deletions are checked by comparing snapshots of the base taken before and after.
 */
#include "services/classes/ServicePartition.h"
#include "services/contrats/ServiceGroupesDePartition.h"
#include "services/contrats/ServicePartieDeClasse.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/ResultatBase.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxRessourcesDeleve.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/contrats/RefusSuppressionRessources.h"

#include "school/classes/Classe.h"
#include "school/parametres/ParametresRessources.h"

#include "core/serialisation/ExceptionSerialisable.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "data/fichier/ContexteSerialisation.h"

#include <QStringList>

namespace {

using G = TypeGenreRessource;

// Double of the group service: split requests are only logged, while deletions really happen, so
// that the tests can look for the group rows afterwards.
class TFauxGroupes : public TServiceDizudo, public IServiceGroupesDePartition {
    TAV_INTERFACES(TFauxGroupes, TServiceDizudo, IServiceGroupesDePartition)
    TAV_CLASSE(TFauxGroupes, TServiceDizudo)
public:
    using TServiceDizudo::TServiceDizudo;
    QStringList Appels;
    void CreerUnGroupeParPartieDedoublement(uint32_t ANumeroClasse, bool) override {
        Appels.append(u"dédoubler %1"_s.arg(ANumeroClasse));
    }
    // Removes the row at once, ignoring the blocking data and the forced statuses. Which groups go
    // is therefore decided entirely by the caller.
    void Supprimer(uint32_t ANumeroGroupe, const TypesDonneesSuppressionRessources &,
                   const TypeEnsembleStatut &) override {
        BaseViVur()->XiGroupe->Supprimer({ANumeroGroupe});
    }

protected:
    // The local proxy is registered under the interface's identifier, the key by which this double
    // can be reached in place of a real group service.
    void DefinirProxies() override {
        AjouterProxy(::Creer<TProxyServiceLocal>(IServiceGroupesDePartition::IID));
    }
};

// Records the moves; refuses to move the pupils of ARefuse.
class TFauxRessourcesDeleve : public TFauxRessourcesDeleveBase {
    TAV_CLASSE(TFauxRessourcesDeleve, TFauxRessourcesDeleveBase)
public:
    using TFauxRessourcesDeleveBase::TFauxRessourcesDeleveBase;
    QStringList Appels;
    uint32_t Refuse = 0;
    // Logs the part numbers and changes no membership, so the pupils remain in their parts in the
    // base. The dates are not logged, and the null result reports nothing.
    TPtr<IResultat> ViderTableauPartiesEntreLesDates(std::span<const uint32_t> AParties, TDateTime,
                                                     TDateTime,
                                                     TypeOptionsChangementRessourcesDEleve,
                                                     TypeOptionOperationTableau) override {
        Appels.append(u"vider %1"_s.arg(Texte(AParties)));
        return nullptr;
    }
    // The call is logged before its outcome is known, so a refused move also appears in Appels.
    TPtr<IResultat> AffecterTableauDEleveALaPartieEntreLesDates(
        std::span<const uint32_t> AEleves, uint32_t APartie, TDateTime, TDateTime,
        TypeOptionsChangementRessourcesDEleve, TypeOptionOperationTableau AOption) override {
        Appels.append(u"%1 dans %2"_s.arg(Texte(AEleves)).arg(APartie));
        const TPtr<IEditionResultatOperationTableau> r =
            CreerResultatModificationTableauPartielle(false);
        // A refusal is filed in the result under the pupil's number, with the option passed on,
        // rather than thrown from this loop. The other pupils count as successes.
        for (const uint32_t e : AEleves)
            if (e == Refuse)
                r->EnregistrerException(EArgumentInvalide(u"déplacement refusé"_s), e, AOption);
            else
                r->AjouterSucces();
        return r->ResultatFinal(AOption);
    }

private:
    // Joins the numbers in the order received: 4 and 7 give "4,7". The expected strings in the
    // tests depend on that order.
    static QString Texte(std::span<const uint32_t> ANumeros) {
        QStringList r;
        for (const uint32_t n : ANumeros) r.append(QString::number(n));
        return r.join(u',');
    }
};

// Its analysis raises once it has gathered: the service must not act on what it gathered.
class TServicePartitionAnalyseEnEchec : public TServicePartition {
    TAV_CLASSE(TServicePartitionAnalyseEnEchec, TServicePartition)
public:
    using TServicePartition::TServicePartition;

protected:
    // The inherited analysis runs in full and its answer is dropped; the exception comes only
    // after it. What it gathered is thus present when the failure reaches the deletion code.
    bool PartitionSupprimable(uint32_t ANumeroPartition,
                              const TypesDonneesSuppressionRessources &ABloquantes,
                              const TypeEnsembleStatut &AForces) override {
        TServicePartition::PartitionSupprimable(ANumeroPartition, ABloquantes, AForces);
        throw EExceptionArticleInexistant(u"table en défaut"_s);
    }
};

// Partitions holds the concrete service and Partitionneur the interface obtained from the list.
// The doubles are kept by their own type so that tests can read Appels and set Refuse.
struct TEssaiServicePartition : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<TServicePartition> Partitions;
    TPtr<IServicePartition> Partitionneur;
    TPtr<TFauxGroupes> Groupes;
    TPtr<TFauxRessourcesDeleve> Ressources;

    TEssaiServicePartition() {
        Base->SetListeProxies(&Liste);
        Partitions = Creer<TServicePartition>(&Liste, Base.get());
        Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
        Groupes = Creer<TFauxGroupes>(&Liste, Base.get());
        Ressources = Creer<TFauxRessourcesDeleve>(&Liste, Base.get());
        Partitionneur = Liste.GetService<IServicePartition>();
    }
    ~TEssaiServicePartition() override {
        // The references held by the fixture are released before the list is emptied, and the base
        // forgets the list last, before Liste itself is destroyed.
        Partitionneur.reset();
        Partitions.reset();
        Groupes.reset();
        Ressources.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Enrols a new pupil in the part and in the class that owns it, over the same period. Deriving
    // the class from the part keeps the two memberships consistent.
    uint32_t Eleve(const QString &ANom, uint32_t APartie) {
        const uint32_t e = Base->CreerEleve(ANom);
        Appartenir(e, G::Classe, Base->XiPartieDeClasse->GetNumeroClasse(APartie), Debut, Fin);
        Appartenir(e, G::PartieDivision, APartie, Debut, Fin);
        return e;
    }
};

TEST_F(TEssaiServicePartition, DedoublementCreeUneFoisParClasse) {
    ASSERT_TRUE(Partitionneur);
    bool finNormale = false;
    // Starting at 99 makes the later check for 0 meaningful: the service must write 0 itself when
    // it creates nothing.
    uint32_t cree = 99;
    // The class already has an automatic split: nothing is made.
    const int32_t avant = Base->XiPartition->NombreArticles();
    Partitionneur->CreerDedoublement(Classe, finNormale, cree);
    EXPECT_TRUE(finNormale);
    EXPECT_EQ(cree, 0u);
    EXPECT_EQ(Base->XiPartition->NombreArticles(), avant);

    Partitionneur->CreerDedoublement(Autre, finNormale, cree);
    ASSERT_NE(cree, 0u);
    EXPECT_TRUE(finNormale);
    const TypePartition p = Base->XiPartition->GetExistant(cree);
    EXPECT_EQ(p.GenerationAutomatique, GAPDedoublementManuel);
    EXPECT_EQ(p.Nom, Base->ParametresRessources->GetNomPartitionPredefini(partitionDedoublement));
    QStringList noms;
    for (const uint32_t partie : Base->XiPartieDeClasse->PartiesDeLaPartition(cree))
        noms.append(Base->XiPartieDeClasse->GetExistant(partie).Nom);
    // Sorting makes the check independent of the order in which the table lists the parts.
    noms.sort();
    EXPECT_EQ(noms, (QStringList{u"3B1"_s, u"3B2"_s}));
    // A name taken in the class gets a rank, within 16 characters.
    Partie(Autre, Partition(Autre, GAPAucun, u"Autres"_s), u"3B_LONGUE_1"_s);
    TypeClasse k = Base->XiClasse->GetExistant(Autre);
    k.Nom = u"3B_LONGUE_"_s;
    Base->XiClasse->Modifier(Autre, k);
    // The class name followed by 1 gives "3B_LONGUE_1", which the part created above already
    // bears, so "_1" is added: 13 characters, under the limit. With 2 the plain name is free and
    // is used as it is.
    EXPECT_EQ(NommerPartieDedoublement(*Base, Autre, cree, 1), u"3B_LONGUE_1_1"_s);
    EXPECT_EQ(NommerPartieDedoublement(*Base, Autre, cree, 2), u"3B_LONGUE_2"_s);
    // Again: the split is there, the groups are still asked for.
    EXPECT_EQ(Partitionneur->CreerDedoublementTableau({}, true, OOT_ContinuerSiErreur),
              TPtr<IResultat>());
    const uint32_t classes[] = {Autre};
    Partitionneur->CreerDedoublementTableau(classes, true, OOT_ContinuerSiErreur);
    // A single entry shows that the empty list asked for no groups and that the earlier
    // single-class calls asked for none either. The part count below shows that the existing split
    // was reused.
    EXPECT_EQ(Groupes->Appels, QStringList{u"dédoubler %1"_s.arg(Autre)});
    EXPECT_EQ(Base->XiPartieDeClasse->PartiesDeLaPartition(cree).size(), 2);
}

TEST_F(TEssaiServicePartition, PermanenceTrouveeOuCreeeEtCouleurs) {
    uint32_t premiere = 0, seconde = 0;
    // The second call must find what the first created, hence the same number. For Classe, which
    // already has such a partition, the existing Etude is returned.
    Partitionneur->ChercherouCreerPermanence(Autre, premiere);
    Partitionneur->ChercherouCreerPermanence(Autre, seconde);
    ASSERT_NE(premiere, 0u);
    EXPECT_EQ(premiere, seconde);
    EXPECT_EQ(Base->XiPartition->GetNom(premiere), u"PERMANENCE"_s);
    uint32_t existante = 0;
    Partitionneur->ChercherouCreerPermanence(Classe, existante);
    EXPECT_EQ(existante, Etude);

    // Three partitions with parts, one without: it does not move the alternation.
    Partition(Classe, GAPAucun, u"Vide"_s);
    Partitionneur->MettreAJourCouleurDeClasse(Classe);
    QList<TColor> couleurs;
    // The partition without parts is left out, so its own colour is not checked. The other three
    // must read first colour, second colour, first colour again, in the table's order.
    for (const uint32_t p : Base->XiPartition->PartitionsDeLaClasse(Classe))
        if (!Base->XiPartieDeClasse->PartiesDeLaPartition(p).isEmpty())
            couleurs.append(Base->XiPartition->GetCouleurParties(p));
    EXPECT_EQ(couleurs, (QList<TColor>{0x800080, 0xFFFF80, 0x800080}));
    EXPECT_THROW(Partitionneur->MettreAJourCouleurDeClasse(9999), EExceptionArticleInexistant);
}

TEST_F(TEssaiServicePartition, PermutationDesMoitiesDUnDedoublement) {
    // X starts in S1 and Y in S2, so a swap sends y to S1 and x to S2. Only the move of x is set
    // to fail.
    const uint32_t x = Eleve(u"X"_s, S1), y = Eleve(u"Y"_s, S2);
    const TDateTime date = Debut + 30;
    Ressources->Refuse = x;
    const TPtr<IResultat> r = Partitionneur->PermuterElevesDedoublement(Classe, date);
    // Both halves are emptied in one call before either is refilled. The move of y succeeds first,
    // and the refusal of x comes last.
    EXPECT_EQ(Ressources->Appels,
              (QStringList{u"vider %1,%2"_s.arg(S1).arg(S2), u"%1 dans %2"_s.arg(y).arg(S1),
                           u"%1 dans %2"_s.arg(x).arg(S2)}));
    // The pupil left unmoved is known to the caller.
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    const TPtr<IResultatOperationTableau> tableau = Interroger<IResultatOperationTableau>(r);
    ASSERT_TRUE(tableau);
    // The double files the failure under pupil x, but the service's own result names S2, the part
    // x was to enter. Failures are reported by target part here, not by pupil.
    EXPECT_EQ(tableau->NumerosEchecs(), QList<uint32_t>{S2});

    // Situations where no swap can be made: the service must return a null result and ask for no
    // move at all. The first uses Autre, with one empty half; the second gives Classe another
    // split, so the pair to swap is ambiguous.
    const struct {
        const char *cas;
        std::function<void()> preparer;
    } cas[] = {
        {"une moitié sans élève à la date",
         [&] { Partie(Autre, Partition(Autre, GAPDedoublement, u"M"_s), u"M1"_s); }},
        {"deux dédoublements", [&] { Partition(Classe, GAPDedoublementManuel, u"Bis"_s); }},
    };
    // The preparations add up on one base, but each case works on its own class, chosen by the
    // start of its name. Clearing Appels keeps the moves of the swap above out of the check.
    for (const auto &c : cas) {
        c.preparer();
        Ressources->Appels.clear();
        const uint32_t classe = std::string(c.cas).find("deux") == 0 ? Classe : Autre;
        EXPECT_EQ(Partitionneur->PermuterElevesDedoublement(classe, date), TPtr<IResultat>())
            << c.cas;
        EXPECT_TRUE(Ressources->Appels.isEmpty()) << c.cas;
    }
}

TEST_F(TEssaiServicePartition, SuppressionRefuseeAvantToutChangement) {
    const uint32_t p = Professeur(u"PROF"_s);
    // The graded work is set in a service of Groupe, which is enough for the deletion of Plain to
    // be refused when DBSC_Notes is among the blocking kinds.
    Devoir(Service(Maths, p, Classe, Groupe), Debut + 3, {Mobile});
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Partitionneur->Supprimer(Plain, {DBSC_Notes}, {});
        ADD_FAILURE() << "refus attendu";
    } catch (const EErreurSuppressionPartitionAvecNotes &e) {
        EXPECT_EQ(e.Message(),
                  u"Suppression d'une partition avec des notes, appréciations ou évaluations"_s);
    }
    // An empty difference means the two snapshots agree: the refusal came before any row was
    // changed.
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // The refusal crosses to a peer as its class and message. (The proxy itself waits for the
    // partitions' stored form, which its whole-row parameter needs.)
    const auto contexte = Creer<TContexteSerialisation>();
    contexte->SetObjet(u"BaseXi"_s, Base.get());
    const TPtr<IInterface> c(contexte->CommeInterface());
    try {
        Partitionneur->Supprimer(Plain, {DBSC_Notes}, {});
        ADD_FAILURE() << "refus attendu";
    } catch (const EExceptionSerialisable &e) {
        // The exception is caught by its serialisable base, written, then read back with the same
        // context. The cast checks that the precise class survived the trip, not just the message.
        const auto lue = DeserialiserException(SerialiserException(e, c), c);
        ASSERT_TRUE(lue);
        EXPECT_TRUE(dynamic_cast<const EErreurSuppressionPartitionAvecNotes *>(lue.get()));
        EXPECT_EQ(lue->Message(), e.Message());
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_THROW(Partitionneur->Supprimer(9999, {}, {}), EExceptionArticleInexistant);
}

// The list is emptied and filled again so that the failing variant takes the service's place.
// Partitionneur still refers to the service made by the fixture, which is why the call below goes
// through Partitions.
TEST_F(TEssaiServicePartition, UneAnalyseEnEchecNeSupprimeRien) {
    Liste.Vider();
    Partitions = Creer<TServicePartitionAnalyseEnEchec>(&Liste, Base.get());
    Creer<TFauxPartiesDeClasse>(&Liste, Base.get());
    Groupes = Creer<TFauxGroupes>(&Liste, Base.get());
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The analysis throws EExceptionArticleInexistant, yet the caller receives the refusal for
    // notes: a failed analysis counts as a refusal, even with no blocking kind given.
    EXPECT_THROW(Partitions->Supprimer(Etude, {}, {}), EErreurSuppressionPartitionAvecNotes);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiServicePartition, UnDedoublementManuelEmporteSesGroupesAutomatiques) {
    const uint32_t manuel = Partition(Autre, GAPDedoublementManuel, u"Moitiés"_s);
    const uint32_t m1 = Partie(Autre, manuel, u"M1"_s), m2 = Partie(Autre, manuel, u"M2"_s);
    const uint32_t autrePartie = Partie(Autre, Partition(Autre, GAPAucun, u"G"_s), u"X"_s);
    // Three groups tell the rule apart. SEUL is automatic and has only a part of the deleted
    // partition, so it goes. MIXTE is automatic but also has a part from another partition, so it
    // stays. MANUEL stays although its only part is deleted, because its last argument is false.
    const uint32_t seul = NouveauGroupe(u"SEUL"_s, {m1}, true);
    const uint32_t mixte = NouveauGroupe(u"MIXTE"_s, {m2, autrePartie}, true);
    const uint32_t manuelGroupe = NouveauGroupe(u"MANUEL"_s, {m2}, false);
    Partitionneur->Supprimer(manuel, {DBSC_Notes}, {});
    EXPECT_FALSE(Base->XiPartition->Existe(manuel));
    EXPECT_FALSE(Base->XiPartieDeClasse->Existe(m1));
    EXPECT_FALSE(Base->XiGroupe->Existe(seul));
    EXPECT_TRUE(Base->XiGroupe->Existe(mixte));
    EXPECT_TRUE(Base->XiGroupe->Existe(manuelGroupe));
    // Level 0 shows that the deletion left no transaction open behind it.
    EXPECT_EQ(TInstantaneBase::Prendre(*Base).NiveauTransaction, 0);
}

} // namespace
