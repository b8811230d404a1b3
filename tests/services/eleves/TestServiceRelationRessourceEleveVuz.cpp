/*
 * Exercises the service that creates, changes and deletes the rows tying a pupil to a class or a
 * part, together with what has to follow each write: the pupil's stream, the per-pupil part of the
 * class and the links between parts. The fixture puts the service and two fakes into one proxy
 * list attached to the base, and the fakes write the same tables the tests then read. The
 * assertions therefore look at table contents, and in one test at the recorded order of part
 * creations and deletions.
 */
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/eleves/PartiesEleve.h"
#include "services/eleves/ServiceRelationRessourceEleveVuz.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/FauxPartiesDeClasse.h"
#include "services/support/FauxServiceClasse.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/etablissement/Filiere.h"
#include "school/requetes/RequetesPartiesLiees.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

// The pupils' stream changes, written on the table.
TAV_FAUX_SERVICE(TFauxServiceEleveBase, IServiceEleve)
class TFauxServiceEleve : public TFauxServiceEleveBase {
    TAV_CLASSE(TFauxServiceEleve, TFauxServiceEleveBase)
public:
    using TFauxServiceEleveBase::TFauxServiceEleveBase;
    // Reads the whole pupil row, changes one field and writes the row back, so the other fields
    // keep their values and LaFiliereSuitLaClasse can read the outcome directly from the table.
    void ModifierNumeroFiliere(uint32_t AEleve, uint32_t AFiliere) override {
        TypeEleve r = BaseViVur()->XiEleve->GetExistant(AEleve);
        r.NumeroFiliere = AFiliere;
        BaseViVur()->XiEleve->Modifier(AEleve, r);
    }
};

// Records the classes of the per-pupil parts made (+) and deleted (-), in order.
class TPartiesEleveEssai : public TFauxPartiesDeClasse {
    TAV_CLASSE(TPartiesEleveEssai, TFauxPartiesDeClasse)
public:
    using TFauxPartiesDeClasse::TFauxPartiesDeClasse;
    // One entry per part, shared by both overrides so that their relative order shows: deleting a
    // part of class 3, then creating one for class 4, gives "-3", "+4". A test clears it just
    // before the write it wants to observe.
    QStringList Classes;
    void CreerParGenerationAuto(const QString &ANom, uint32_t AClasse, uint32_t APartition,
                                TypeGenreGenerationAutomatiquePartie AGenre, uint32_t AValeur,
                                uint32_t &ANumeroCree) override {
        Classes.append(QStringLiteral("+%1").arg(AClasse));
        TFauxPartiesDeClasse::CreerParGenerationAuto(ANom, AClasse, APartition, AGenre, AValeur,
                                                     ANumeroCree);
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AParties,
                                     TypesDonneesSuppressionRessources ABloquantes,
                                     TypeEnsembleStatut AStatuts,
                                     TypeOptionOperationTableau AOption) override {
        // The class is looked up before the inherited call deletes the parts, because afterwards
        // the rows that give the class number would be gone.
        for (const uint32_t p : AParties)
            Classes.append(
                QStringLiteral("-%1").arg(BaseViVur()->XiPartieDeClasse->GetNumeroClasse(p)));
        return TFauxPartiesDeClasse::SupprimerTableau(AParties, ABloquantes, AStatuts, AOption);
    }
};

struct TEssaiMembres : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationRessourceEleveVuz> Membres;
    TPtr<TFauxServiceEleve> Eleves;
    TPtr<TPartiesEleveEssai> PartiesEleve;

    TEssaiMembres() {
        Base->SetListeProxies(&Liste);
        // The returned pointer is not kept: the tests take the service from the list by its
        // interface, as a caller would. The two fakes are kept by their concrete type, which gives
        // access to their records.
        Creer<TServiceRelationRessourceEleveVuz>(&Liste, Base.get());
        Eleves = Creer<TFauxServiceEleve>(&Liste, Base.get());
        PartiesEleve = Creer<TPartiesEleveEssai>(&Liste, Base.get());
        Membres = Liste.GetService<IServiceRelationRessourceEleveVuz>();
    }
    // The service pointers are released first, then the list is emptied, and the base forgets the
    // list last. The list is a member of this struct while the base is inherited and outlives it,
    // so without the final call the base would keep the address of a destroyed list.
    ~TEssaiMembres() override {
        Membres.reset();
        Eleves.reset();
        PartiesEleve.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Filiere(const QString &ALibelle) {
        TypeFiliere f = Base->XiFiliere->Defaut();
        f.LibelleCourt = f.LibelleLong = ALibelle;
        return Base->XiFiliere->Creer(f);
    }
    void DonnerFiliere(uint32_t AClasse, uint32_t AFiliere) {
        TypeClasse c = Base->XiClasse->GetExistant(AClasse);
        c.NumeroFiliere = AFiliere;
        Base->XiClasse->Modifier(AClasse, c);
    }
    // Goes from the class and pupil to the per-pupil part, then from that part to its membership
    // rows, giving one (start, end) pair per row. PartieEleveDeLaClasse gives 0 when there is no
    // such part, so the tests check its absence separately with that call.
    QList<QPair<TDateTime, TDateTime>> DatesDePartie(uint32_t AClasse, uint32_t AEleve) const {
        QList<QPair<TDateTime, TDateTime>> r;
        const uint32_t p = Base->XiPartieDeClasse->PartieEleveDeLaClasse(AClasse, AEleve);
        for (const uint32_t l : Base->XiRelationRessourceEleve->RelationsDEleveEtRessource(
                 AEleve, G::PartieDivision, p))
            r.append({Base->XiRelationRessourceEleve->GetExistant(l).DateDebut,
                      Base->XiRelationRessourceEleve->GetExistant(l).DateFin});
        return r;
    }
};

} // namespace

// A class row gives a pupil without stream the class's; a pupil who has one keeps it.
TEST_F(TEssaiMembres, LaFiliereSuitLaClasse) {
    const uint32_t generale = Filiere(u"GEN"_s), pro = Filiere(u"PRO"_s);
    DonnerFiliere(Classe, generale);
    struct Cas {
        const char *nom;
        uint32_t filiereEleve, classe, attendue;
    };
    // Stream 0 stands for none. In the last case the class Autre was given no stream by this test,
    // so the pupil is expected to stay at 0 instead of receiving some default.
    const Cas cas[] = {
        {"sans filière", 0, Classe, generale},
        {"avec filière", pro, Classe, pro},
        {"classe sans filière", 0, Autre, 0},
    };
    for (const Cas &c : cas) {
        const uint32_t e = Base->CreerEleve(QString::fromLatin1(c.nom));
        TypeEleve r = Base->XiEleve->GetExistant(e);
        r.NumeroFiliere = c.filiereEleve;
        Base->XiEleve->Modifier(e, r);
        uint32_t cree = 0;
        Membres->CreerAvecDates(c.classe, G::Classe, e, Debut, Fin, cree);
        EXPECT_NE(cree, 0u) << c.nom;
        EXPECT_EQ(Base->XiEleve->GetNumeroFiliere(e), c.attendue) << c.nom;
    }
}

// The per-pupil part mirrors the class rows after each write: made, moved with the row (the
// lower class first), deleted with the last row.
TEST_F(TEssaiMembres, LaPartieEleveSuitLesLignesDeClasse) {
    const uint32_t e = Base->CreerEleve(u"SUIVI"_s);
    // Without a per-pupil partition nothing follows.
    uint32_t ligne = 0;
    Membres->CreerAvecDates(Classe, G::Classe, e, Debut, Fin, ligne);
    EXPECT_EQ(Base->XiPartieDeClasse->PartieEleveDeLaClasse(Classe, e), 0u);
    // A direct rebuild raises for a class without a per-pupil partition, whereas the service's
    // write just above went through quietly for the same class and pupil.
    EXPECT_THROW(ReconstruirePartieEleve(*Base, Classe, e), EErreurRessourceGAPEleve);

    Partition(Classe, GAPEleve, u"Elèves"_s);
    Partition(Autre, GAPEleve, u"Elèves"_s);
    // The row dates from before the partitions existed and so has no part yet; this first change
    // has to create it. The same copy is reused below, so the shortened end date also travels to
    // the second class.
    TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->GetExistant(ligne);
    r.DateFin = Changement;
    Membres->Modifier(ligne, r);
    EXPECT_EQ(DatesDePartie(Classe, e), (QList<QPair<TDateTime, TDateTime>>{{Debut, Changement}}));

    // From one class to the other: both rebuilt, the lower number first.
    PartiesEleve->Classes.clear();
    r.NumeroRessource = Autre;
    Membres->Modifier(ligne, r);
    // The expected order holds only if Classe has the lower number, since the lower class is
    // rebuilt first. If the fixture numbered them the other way round, the list below would be
    // wrong, not the service.
    ASSERT_LT(Classe, Autre);
    EXPECT_EQ(PartiesEleve->Classes, (QStringList{u"-%1"_s.arg(Classe), u"+%1"_s.arg(Autre)}));
    EXPECT_EQ(Base->XiPartieDeClasse->PartieEleveDeLaClasse(Classe, e), 0u);
    EXPECT_EQ(DatesDePartie(Autre, e), (QList<QPair<TDateTime, TDateTime>>{{Debut, Changement}}));

    // Waiting in the bracket, the pupil is passed over until it closes.
    const uint32_t lui[] = {e};
    OuvrirResynchronisationEleves(lui);
    uint32_t seconde = 0;
    Membres->CreerAvecDates(Autre, G::Classe, e, Changement + 10, Fin, seconde);
    // The second class row is already in the table, but the part still shows only the first
    // period; closing the bracket is what rebuilds it and brings the count to two.
    EXPECT_EQ(DatesDePartie(Autre, e).size(), 1);
    FermerResynchronisationEleves(*Base, lui);
    EXPECT_FALSE(EleveEnAttenteDeResynchronisation(e));
    EXPECT_EQ(DatesDePartie(Autre, e).size(), 2);

    // Two class rows feed the part, so both have to go before it disappears. The deleted number is
    // then refused by deletion and by modification alike.
    Membres->Detruire(ligne);
    Membres->Detruire(seconde);
    EXPECT_EQ(Base->XiPartieDeClasse->PartieEleveDeLaClasse(Autre, e), 0u);
    EXPECT_THROW(Membres->Detruire(ligne), EExceptionArticleInexistant);
    EXPECT_THROW(Membres->Modifier(ligne, r), EExceptionArticleInexistant);
}

// The array form goes past a missing row under ContinuerSiErreur and names it.
TEST_F(TEssaiMembres, DestructionParTableau) {
    const uint32_t e = Base->CreerEleve(u"DEUX"_s);
    const uint32_t l1 = Appartenir(e, G::PartieDivision, A, Debut, Fin);
    const uint32_t l2 = Appartenir(e, G::PartieDivision, B, Debut, Fin);
    // The missing number sits between two real ones, so the deletion of l2 proves that the pass
    // went on after the failure.
    const uint32_t absente = l2 + 1000;
    const uint32_t lignes[] = {l1, absente, l2};
    const TPtr<IResultat> r = Membres->DetruireTableau(lignes, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_EQ(Interroger<IResultatOperationTableau>(r)->NumerosEchecs(), QList<uint32_t>{absente});
    EXPECT_FALSE(Base->XiRelationRessourceEleve->Existe(l1));
    EXPECT_FALSE(Base->XiRelationRessourceEleve->Existe(l2));
}

// The linked-parts query follows the part rows: a pupil put into a second part links the two
// parts, and the link goes with his row.
TEST_F(TEssaiMembres, LesPartiesLieesSuiventLesLignes) {
    const uint32_t e = Base->CreerEleve(u"LIEN"_s);
    // A lambda rather than a stored result, so each check queries again and sees the rows as the
    // latest write left them.
    const auto lieesA = [&] {
        return Base->RequetesPartiesLiees->PartiesLieesDePartie(TypeDateEffet::MakeAnnuel, A);
    };
    uint32_t dansA = 0, dansS1 = 0;
    Membres->CreerAvecDates(A, G::PartieDivision, e, Debut, Fin, dansA);
    EXPECT_FALSE(lieesA().Contains(S1));
    Membres->CreerAvecDates(S1, G::PartieDivision, e, Debut, Fin, dansS1);
    EXPECT_TRUE(lieesA().Contains(S1));
    TypeRelationRessourceEleve r = Base->XiRelationRessourceEleve->GetExistant(dansS1);
    r.NumeroRessource = S2;
    // Moving the row has to drop the link to S1 as well as add the one to S2. After the deletion
    // the pupil is left in A alone, which links nothing.
    Membres->Modifier(dansS1, r);
    EXPECT_FALSE(lieesA().Contains(S1));
    EXPECT_TRUE(lieesA().Contains(S2));
    Membres->Detruire(dansS1);
    EXPECT_FALSE(lieesA().Contains(S2));
}
