/*
 * Checks the patches that a reading applies to a base, by running MessagesLecture with a chosen
 * version, conversion flag and country, then looking at the messages it returns, the calls the
 * fakes recorded and the rows left in the base. Each fake service holds a reference to the base,
 * writes its changes there and can be told to raise EListError, which shows whether a patch drops
 * a failure, counts it or abandons the reading. A fake takes part only after its Installer has
 * registered it, so tests install it before the reading that needs it. Versions are mostly picked
 * just inside or just outside a patch's window.
 */
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/etablissement/Etablissement.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Departement.h"
#include "school/lieux/Province.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresRessources.h"
#include "school/requetes/RequetesDatesCycles.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/verification/ErreursVerification.h"

#include <QStringList>

#include <utility>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The subject, family, establishment and parameter services, writing into the base; the
// operation named by Leve raises.
class TFauxServicesMatieres : public TObjetInterfacable,
                              public IServiceParametresRessourcesPatch,
                              public IServiceEtablissementBasePatch,
                              public IServiceRelationProfMatierePatch,
                              public IServiceMetaMatierePatch,
                              public IServiceGroupePatch {
    TAV_INTERFACES(TFauxServicesMatieres, TObjetInterfacable, IServiceParametresRessourcesPatch,
                   IServiceEtablissementBasePatch, IServiceRelationProfMatierePatch,
                   IServiceMetaMatierePatch, IServiceGroupePatch)
public:
    explicit TFauxServicesMatieres(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // One entry per call, in call order: the operation name, then a space and the argument when
    // there is one. Calls that raise are listed too, because Noter appends before it throws.
    QStringList Appels;
    // Empty by default, which matches no operation name passed to Noter, so nothing raises until a
    // test sets it.
    QString Leve;

    void ModifierNomPartitionPredefini(TypeNomPartitionPredefini AGenre,
                                       const QString &ANom) override {
        // Noter comes before the write, so when the operation is set to raise, the call is
        // recorded but the base keeps its old value. The other operations follow the same order.
        Noter(u"ModifierNomPartitionPredefini"_s, ANom);
        FBase.ParametresRessources->SetNomPartitionPredefini(AGenre, ANom);
    }
    void ModifierParametresImportSiecle(uint32_t ANumero,
                                        const TypeParametresImportSiecle &AParametres) override {
        Noter(u"ModifierParametresImportSiecle"_s, QString::number(ANumero));
        // The row is read into a local copy, only the import parameters are replaced, and the
        // whole row is written back, so its other fields survive.
        TypeEtablissementBase r = FBase.XiEtablissementBase->GetExistant(ANumero);
        r.ParametresImportSiecle = AParametres;
        FBase.XiEtablissementBase->Modifier(ANumero, r);
    }
    // Records the call only; nothing in the base changes, so a test can check this patch by Appels
    // alone.
    void InitialiserMatierePrincipale() override { Noter(u"InitialiserMatierePrincipale"_s, {}); }
    void ModifierCodeBCN(uint32_t ANumero, const QString &ACode) override {
        Noter(u"ModifierCodeBCN"_s, ACode);
        TypeMetaMatiere r = FBase.XiMetaMatiere->GetExistant(ANumero);
        r.CodeBCN = ACode;
        FBase.XiMetaMatiere->Modifier(ANumero, r);
    }
    void ModifierCouleur(uint32_t AGroupe, TColor ACouleur) override {
        // The colour is written in hexadecimal without padding: group 5 given 0x0000FF is recorded
        // as "ModifierCouleur 5 ff".
        Noter(u"ModifierCouleur"_s, u"%1 %2"_s.arg(AGroupe).arg(ACouleur, 0, 16));
        TypeGroupe g = FBase.XiGroupe->GetExistant(AGroupe);
        g.Couleur = ACouleur;
        FBase.XiGroupe->Modifier(AGroupe, g);
    }

    void Installer() {
        // One object serves five interfaces, so each registration casts to the interface that
        // belongs to its IID; the pointer handed over must be that interface's own part of the
        // object.
        InstallerExtension(
            FBase, IServiceParametresRessourcesPatch::IID,
            TPtr<IInterface>(static_cast<IServiceParametresRessourcesPatch *>(this)));
        InstallerExtension(FBase, IServiceEtablissementBasePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceEtablissementBasePatch *>(this)));
        InstallerExtension(FBase, IServiceRelationProfMatierePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceRelationProfMatierePatch *>(this)));
        InstallerExtension(FBase, IServiceMetaMatierePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceMetaMatierePatch *>(this)));
        InstallerExtension(FBase, IServiceGroupePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceGroupePatch *>(this)));
    }

private:
    void Noter(const QString &AOperation, const QString &AArgument) {
        // An empty argument leaves no trailing space, so InitialiserMatierePrincipale is recorded
        // as its bare name.
        Appels << (AArgument.isEmpty() ? AOperation : AOperation + u' ' + AArgument);
        if (AOperation == Leve) throw EListError(u"panne"_s);
    }
    TBaseViVur &FBase;
};

// The subjects' service: the default family is the not-designated one for the special
// subjects and the first other family for the rest; the subjects of Leves raise.
class TFauxServiceMatiere : public TObjetInterfacable, public IServiceMatierePatch {
    TAV_INTERFACES(TFauxServiceMatiere, TObjetInterfacable, IServiceMatierePatch)
public:
    // AFamille is the family handed to ordinary subjects by AffecterMetaMatiereParDefaut; a test
    // that only deletes subjects can pass 0.
    TFauxServiceMatiere(TBaseViVur &ABase, uint32_t AFamille)
        : TObjetInterfacable(true), FBase(ABase), FFamille(AFamille) {}
    // The raising check comes first in both operations, so Supprimees and Affectees hold only the
    // subjects that got past it, unlike Appels in the fake above, which also keeps failed calls.
    TCardinalDynArray Supprimees, Affectees, Leves;
    void Supprimer(uint32_t ANumero) override {
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        Supprimees << ANumero;
        FBase.XiMatiere->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void AffecterMetaMatiereParDefaut(uint32_t ANumero) override {
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        Affectees << ANumero;
        TypeMatiere m = FBase.XiMatiere->GetExistant(ANumero);
        // The choice depends on what the base says of the subject at the time of the call, so the
        // corrected row agrees with the rule the patch checks and is sound at the next reading.
        m.NumeroMetaMatiere = FBase.XiMatiere->EstMatiereNonDesigneeOuReservationSalle(ANumero)
                                  ? FBase.XiMetaMatiere->NumeroMetaMatiereNonDesignee()
                                  : FFamille;
        FBase.XiMatiere->Modifier(ANumero, m);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceMatierePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceMatierePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
    uint32_t FFamille;
};

// The establishments' service: a deletion is recorded and carried out in the base, while a SIDI
// code is only recorded. The establishments of Leves raise before anything is recorded or changed.
class TFauxServiceEtablissement : public TObjetInterfacable, public IServiceEtablissementPatch {
    TAV_INTERFACES(TFauxServiceEtablissement, TObjetInterfacable, IServiceEtablissementPatch)
public:
    explicit TFauxServiceEtablissement(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    TCardinalDynArray Supprimes, Leves;
    QStringList Codes;
    void Supprimer(uint32_t ANumero) override {
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        Supprimes << ANumero;
        FBase.XiEtablissement->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void ModifierCodeSIDISede(uint32_t ANumero, const QString &ACode) override {
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        // Number and code joined by a space, for example "7 Roma"; the row itself is not touched,
        // so tests compare Codes and not the base.
        Codes << u"%1 %2"_s.arg(ANumero).arg(ACode);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceEtablissementPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceEtablissementPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// The test base as a real one reads, with this area's services.
struct TBaseAvecServices : TBasePatchsEssai {
    // Base belongs to the parent struct and is therefore built before this member, which needs it;
    // the constructor body then installs the services, so they are ready before the test does
    // anything.
    TPtr<TFauxServicesMatieres> Services = Creer<TFauxServicesMatieres>(*Base);
    TBaseAvecServices() { Services->Installer(); }
};

// Creates a family from the default values with the given label and rank, and returns its number.
// The rank matters to the renumbering patch, which reacts to a rank of 0 or a shared one.
uint32_t Famille(TBaseEcoleEssai &ABase, const QString &ALibelle, uint32_t AOrdre) {
    TypeMetaMatiere r;
    ABase.XiMetaMatiere->ValeursParDefautDe(r);
    r.Libelle = ALibelle;
    r.Ordre = AOrdre;
    return ABase.XiMetaMatiere->Creer(r);
}

// Creates a subject whose code and label are both ACode, and returns its number. A family of 0
// means none, and AOrigine lets a test make the not-designated subject.
uint32_t Matiere(TBaseEcoleEssai &ABase, const QString &ACode, uint32_t AFamille,
                 TypeOrigineCreationMatiere AOrigine = OCMa_Utilisateur) {
    TypeMatiere r;
    ABase.XiMatiere->ValeursParDefautDe(r);
    r.Code = r.Libelle = ACode;
    r.NumeroMetaMatiere = AFamille;
    r.OrigineCreation = AOrigine;
    return ABase.XiMatiere->Creer(r);
}

// Creates an establishment with its uses and, if given, its academy. The row starts zeroed, so
// whatever is not set here stays empty.
uint32_t Etablissement(TBaseEcoleEssai &ABase, const QString &ANom,
                       TypeUtilisationsEtablissement AUtilisation, const QString &AAcademie = {}) {
    TypeEtablissement r{};
    r.Nom = ANom;
    r.Utilisation = AUtilisation;
    r.Academie = AAcademie;
    return ABase.XiEtablissement->Creer(r);
}

// TronquerNomsPartitionsPredefinies [14], below 26.0.0.2: a name over 20 characters keeps
// its first 20, one of exactly 20 is left alone.
TEST(PatchsMatieres, NomsDesPartitionsPredefinies14) {
    TBaseAvecServices b;
    TParametresRessources &p = *b.Base->ParametresRessources;
    // Exactly at the limit: a patch that cut from 20 characters on instead of above 20 would
    // record a call for this name, which the last check excludes.
    const QString vingt = u"Demi-groupes du lund"_s;
    ASSERT_EQ(vingt.size(), 20);
    p.SetNomPartitionPredefini(partitionDedoublement, vingt);
    p.SetNomPartitionPredefini(partitionGarconsFilles, u"Garçons et filles séparés"_s);
    EXPECT_TRUE(MessagesLecture(*b.Base, TypeVersion{26, 0, 0, 1}, false).isEmpty());
    EXPECT_EQ(p.GetNomPartitionPredefini(partitionDedoublement), vingt);
    EXPECT_EQ(p.GetNomPartitionPredefini(partitionGarconsFilles), u"Garçons et filles sé"_s);
    EXPECT_TRUE(
        b.Services->Appels.contains(u"ModifierNomPartitionPredefini Garçons et filles sé"_s));
    // The stored name would look the same if it were rewritten with its own first 20 characters,
    // so only the absence of a call proves that it was skipped.
    EXPECT_FALSE(b.Services->Appels.contains(u"ModifierNomPartitionPredefini "_s + vingt));
}

// AffecterCouleurGroupesSelonComposantes [15], below 26: a group whose classes share a
// colour takes it; one whose classes differ, and the reserved group, keep theirs.
TEST(PatchsMatieres, CouleursDesGroupes15) {
    TBaseAvecServices b;
    TBaseEcoleEssai &base = *b.Base;
    // Creates a class, then sets its colour in a second step by rewriting the row, and returns its
    // number.
    const auto classe = [&](const QString &ANom, TColor ACouleur) {
        const uint32_t c = base.CreerClasse(ANom);
        TypeClasse r = base.XiClasse->GetExistant(c);
        r.Couleur = ACouleur;
        base.XiClasse->Modifier(c, r);
        return c;
    };
    const auto groupe = [&](const QString &ANom, std::initializer_list<uint32_t> AClasses) {
        TypeGroupe g = base.XiGroupe->Defaut();
        g.NomTav = g.NomDorvane = ANom;
        // A colour that none of the classes has, so that a group still showing 0x123456 was
        // clearly not recoloured.
        g.Couleur = 0x123456;
        const uint32_t n = base.XiGroupe->Creer(g);
        for (const uint32_t c : AClasses)
            base.XiRelationGroupeComposante->Creer(
                TypeRelationGroupeComposante{0, n, c, TypeGenreRessource::Classe});
        return n;
    };
    const uint32_t rouge1 = classe(u"6A"_s, 0x0000FF), rouge2 = classe(u"6B"_s, 0x0000FF);
    const uint32_t vert = classe(u"6C"_s, 0x00FF00);
    const uint32_t commun = groupe(u"G1"_s, {rouge1, rouge2});
    const uint32_t melange = groupe(u"G2"_s, {rouge1, vert});
    // A group with no class has no colour to take, so it has to keep its own, like the mixed one.
    const uint32_t vide = groupe(u"G3"_s, {});

    EXPECT_TRUE(MessagesLecture(base, TypeVersion{26}, false).isEmpty());
    EXPECT_EQ(base.XiGroupe->GetCouleur(commun), 0x123456u);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{25, 0, 1, 9}, false).isEmpty());
    const QStringList couleurs = b.Services->Appels.filter(u"ModifierCouleur"_s);
    EXPECT_TRUE(couleurs.contains(u"ModifierCouleur %1 ff"_s.arg(commun)))
        << couleurs.join(u';').toStdString();
    // The space after the number ends the match: without it, a search for group 1 would also find
    // a call made for group 12.
    for (const uint32_t g : {melange, vide})
        EXPECT_FALSE(couleurs.join(u';').contains(u"ModifierCouleur %1 "_s.arg(g))) << g;
    EXPECT_EQ(base.XiGroupe->GetCouleur(commun), 0x0000FFu);
    for (const uint32_t g : {melange, vide}) EXPECT_EQ(base.XiGroupe->GetCouleur(g), 0x123456u);

    // A failure is not guarded: the reading stops, naming the patch.
    b.Services->Leve = u"ModifierCouleur"_s;
    // The earlier reading already gave this group its classes' colour. Putting 0x123456 back gives
    // the patch a change to make again, and so a call that can raise.
    TypeGroupe g = base.XiGroupe->GetExistant(commun);
    g.Couleur = 0x123456;
    base.XiGroupe->Modifier(commun, g);
    try {
        MessagesLecture(base, TypeVersion{25, 0, 1, 9}, false);
        // Reached only if the reading returned normally, which would mean that the failure had
        // been swallowed.
        ADD_FAILURE() << "no abandon";
    } catch (const EExceptionAbandonLecture &x) {
        EXPECT_EQ(x.Message(), u"Patch AffecterCouleurGroupesSelonComposantes : panne"_s);
    }
}

// CorrigerDateEffetMinimum [17], below 26.0.1.1: a date outside the year becomes -1; the
// markers and a date inside the year stay.
TEST(PatchsMatieres, DateDEffetMinimum17) {
    TBaseAvecServices b;
    // The start of the year is used only in the failure message; the cases themselves are built
    // around the end.
    const double debut = b.Base->RequetesDatesCycles->DateDebutAnnee();
    const double fin = b.Base->RequetesDatesCycles->DateFinAnnee();
    struct TCas {
        double Date;
        bool Corrigee;
    };
    // The test base's year is short and starts before the markers: the cases stay after it.
    const TCas cas[] = {{-1, false}, {-2, false}, {-3, false}, {fin, false}, {fin + 100, true}};
    for (const TCas &c : cas) {
        // All cases share one base and one set of fakes, so the calls of the previous case must be
        // cleared or they would be taken for this one's.
        b.Cours->Appels.clear();
        b.Base->ParametresConfiguration->SetDateEffetMinimum(c.Date);
        EXPECT_TRUE(MessagesLecture(*b.Base, TypeVersion{26, 0, 1, 0}, false).isEmpty()) << c.Date;
        EXPECT_EQ(b.Cours->Appels.contains(u"ModifierDateEffetMinimum 0"_s), c.Corrigee)
            << c.Date << " in " << debut << ".." << fin;
    }
}

// CorrigerMetaMatieresAffecteesAuxMatieres [29], on conversion: a not-designated subject
// outside its family and an ordinary subject inside it, a subject without family or with a
// missing one are corrected; one that raises counts as not corrected; the empty subject and
// sound subjects are left alone. Without the service each counts as not corrected.
TEST(PatchsMatieres, FamillesDesMatieres29) {
    TBaseAvecServices b;
    TBaseEcoleEssai &base = *b.Base;
    const uint32_t nonDesignee = base.XiMetaMatiere->NumeroMetaMatiereNonDesignee();
    ASSERT_NE(nonDesignee, 0u);
    const uint32_t sciences = Famille(base, u"Sciences"_s, 1);
    // The predefined subjects as the base has them.
    for (const uint32_t n : base.XiMatiere->TousLesNumeros()) {
        // The patch leaves the empty subject alone, so it needs no family here.
        if (n == base.XiMatiere->NumeroMatiereVide()) continue;
        TypeMatiere m = base.XiMatiere->GetExistant(n);
        m.NumeroMetaMatiere =
            base.XiMatiere->EstMatiereNonDesigneeOuReservationSalle(n) ? nonDesignee : sciences;
        base.XiMatiere->Modifier(n, m);
    }
    const uint32_t saine = Matiere(base, u"PHYS"_s, sciences);
    const uint32_t dansNonDesignee = Matiere(base, u"CHIM"_s, nonDesignee);
    const uint32_t sansFamille = Matiere(base, u"SVT"_s, 0);
    const uint32_t leve = Matiere(base, u"TECH"_s, 0);
    // The not-designated subject outside its family.
    const uint32_t speciale = Matiere(base, u"ND"_s, sciences, OCMa_Util_NonDesignee);
    ASSERT_EQ(base.XiMatiere->NumeroMatiereNonDesignee(), speciale);

    const QString bilan =
        u"Corrections MetaMatieres affectées à des matières - (%1 corrigées, %2 non corrigées)"_s;
    // Not chosen outside a conversion; without the service, every wrong subject counts.
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, false).isEmpty());
    // Four subjects are wrong: CHIM in the not-designated family, SVT and TECH without a family,
    // and ND in the sciences. PHYS is sound and not counted. No subject service is installed yet,
    // hence 0 corrected and 4 not.
    EXPECT_EQ(MessagesLecture(base, TypeVersion{2018}, true), QStringList{bilan.arg(0).arg(4)});

    const auto service = Creer<TFauxServiceMatiere>(base, sciences);
    service->Leves = {leve};
    service->Installer();
    // The same four subjects are still wrong, since the reading without the service changed
    // nothing. TECH raises and the other three succeed, which gives 3 and 1; the failure on TECH
    // does not stop ND, created after it, from being corrected.
    EXPECT_EQ(MessagesLecture(base, TypeVersion{2018}, true), QStringList{bilan.arg(3).arg(1)});
    // TECH is absent because the fake raises before recording it. The others appear in the order
    // of their creation.
    EXPECT_EQ(service->Affectees, (TCardinalDynArray{dansNonDesignee, sansFamille, speciale}));
    EXPECT_EQ(base.XiMatiere->GetExistant(speciale).NumeroMetaMatiere, nonDesignee);
    EXPECT_EQ(base.XiMatiere->GetExistant(saine).NumeroMetaMatiere, sciences);
    EXPECT_EQ(base.XiMatiere->GetExistant(dansNonDesignee).NumeroMetaMatiere, sciences);
}

// SupprimerEtablissementsInutilises [30], on conversion: an establishment only a pupil's
// school and named by nothing is deleted; one also used for reception, and one some row
// names, stay; a deletion that raises counts as not corrected.
TEST(PatchsMatieres, EtablissementsInutilises30) {
    TBaseAvecServices b;
    TBaseEcoleEssai &base = *b.Base;
    const uint32_t inutile = Etablissement(base, u"Collège A"_s, {UE_Eleve});
    const uint32_t leve = Etablissement(base, u"Collège B"_s, {UE_Eleve});
    const uint32_t accueil = Etablissement(base, u"Collège C"_s, {UE_Eleve, UE_Accueil});
    const uint32_t nomme = Etablissement(base, u"Collège D"_s, {UE_Eleve});
    // This row names Collège D, so the reference alone has to protect it: its use is the same as
    // that of the deleted Collège A.
    TypeEtablissementBase r;
    base.XiEtablissementBase->ValeursParDefautDe(r);
    r.NumeroEtablissement = nomme;
    r.Rang = Et_Secondaire;
    ASSERT_NE(base.XiEtablissementBase->Creer(r), 0u);
    const auto service = Creer<TFauxServiceEtablissement>(base);
    service->Leves = {leve};
    service->Installer();

    // Collège A is deleted and Collège B raises. Collège C and Collège D are not candidates, so
    // they appear in neither total.
    EXPECT_EQ(
        MessagesLecture(base, TypeVersion{2018}, true),
        QStringList{u"Suppression Etablissements Inutilises - (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(service->Supprimes, TCardinalDynArray{inutile});
    // Collège B is still there because its deletion raised before the base was touched; the other
    // two were never to be deleted.
    for (const uint32_t n : {leve, accueil, nomme})
        EXPECT_NE(base.XiEtablissement->Get(n), nullptr);
}

// RenumeroterOrdreMetaMatieres [40], on conversion: a family of rank 0 or two of one rank
// renumber every family from 1 in display order; rising ranks, and unranked families at
// the end, are left alone.
TEST(PatchsMatieres, OrdreDesFamilles40) {
    struct TCas {
        const char *Nom;
        // Ranks of the families to create, in order of creation. They sit beside the families the
        // base already has, which the test moves out of the way.
        std::vector<uint32_t> Ordres;
        bool Renumerote;
    };
    // The second case holds OrdreIndefini twice, to show that two unranked families do not count
    // as sharing a rank, whereas the two ranks of 2 in the last case do.
    const TCas cas[] = {
        {"croissants", {1, 2, 3}, false},
        {"non classés à la fin",
         {1, 2, TXiMetaMatiere::OrdreIndefini, TXiMetaMatiere::OrdreIndefini},
         false},
        {"un rang 0", {0, 1, 2}, true},
        {"un rang partagé", {1, 2, 2}, true},
    };
    for (const TCas &c : cas) {
        // A new base for each case, because a renumbering would change the ranks that the next
        // case starts from. None of the fakes defined here is installed.
        TBasePatchsEssai essai;
        const TPtr<TBaseEcoleEssai> &base = essai.Base;
        TXiMetaMatiere &familles = *base->XiMetaMatiere;
        // The case's ranks above the predefined families, kept distinct.
        uint32_t suivant = 0;
        // Existing families get 1001, 1002 and so on: never 0, never equal to one another nor to
        // the small ranks of the cases. Only the case's own ranks can then trigger a renumbering.
        for (const uint32_t n : familles.TousLesNumeros()) familles.SetOrdre(n, 1000 + ++suivant);
        QList<uint32_t> crees;
        int32_t i = 0;
        for (const uint32_t ordre : c.Ordres)
            crees << Famille(*base, u"Famille %1"_s.arg(++i), ordre);
        // Both lists follow the order of TousLesNumeros, so comparing them checks each family's
        // rank and not just the set of ranks.
        QList<uint32_t> avant;
        for (const uint32_t n : familles.TousLesNumeros()) avant << familles.GetExistant(n).Ordre;
        MessagesLecture(*base, TypeVersion{2018}, true);
        QList<uint32_t> apres;
        for (const uint32_t n : familles.TousLesNumeros()) apres << familles.GetExistant(n).Ordre;
        if (!c.Renumerote) {
            EXPECT_EQ(apres, avant) << c.Nom;
            continue;
        }
        // Sorted, the ranks must be exactly 1 to the number of families, which excludes gaps,
        // repeats and families left out. With 5 existing families and 3 created ones, that is 1 to
        // 8.
        QList<uint32_t> tries = apres;
        std::ranges::sort(tries);
        QList<uint32_t> attendus;
        for (qsizetype k = 1; k <= apres.size(); ++k) attendus << uint32_t(k);
        EXPECT_EQ(tries, attendus) << c.Nom;
        // The not-designated family comes first in display order, so it takes rank 1 although the
        // loop above gave it a rank over 1000.
        EXPECT_EQ(familles.GetExistant(familles.NumeroMetaMatiereNonDesignee()).Ordre, 1u) << c.Nom;
    }
}

// SupprimerMatiereCoEnseignement [20], below 26.0.1.6: the co-teaching subject goes unless a
// row names it; a deletion that raises is dropped.
TEST(PatchsMatieres, MatiereCoEnseignement20) {
    // The same scenario runs twice, without and then with a course that names the subject; only
    // the first run may end in a deletion.
    for (const bool nommee : {false, true}) {
        TBaseAvecServices b;
        TBaseEcoleEssai &base = *b.Base;
        const uint32_t co = Matiere(base, u"COENS"_s, 0);
        // The helper used the code as the label too, so the label is changed afterwards; the code
        // stays COENS.
        TypeMatiere m = base.XiMatiere->GetExistant(co);
        m.Libelle = u"CoEnseignement"_s;
        base.XiMatiere->Modifier(co, m);
        if (nommee) {
            TypeCours c;
            base.XiCours->ValeursParDefautDe(c);
            c.Duree = 1;
            c.NumeroMatiere = co;
            ASSERT_NE(base.XiCours->Creer(c), 0u);
        }
        const auto service = Creer<TFauxServiceMatiere>(base, 0);
        service->Leves = {co};
        service->Installer();
        // The failure is dropped.
        EXPECT_NO_THROW(MessagesLecture(base, TypeVersion{26, 0, 1, 5}, false));
        // The failed deletion left the subject in place, so a second reading of the same base
        // meets it again, this time with a service that does not raise.
        service->Leves.clear();
        MessagesLecture(base, TypeVersion{26, 0, 1, 5}, false);
        // Both the recorded deletion and the missing row are expected when no course names the
        // subject, and neither when one does.
        EXPECT_EQ(service->Supprimees.contains(co), !nommee) << nommee;
        EXPECT_EQ(base.XiMatiere->Get(co) == nullptr, !nommee) << nommee;
    }
}

// The single calls of this area, each in its version window, and their abandon: a failure
// in a patch that guards nothing refuses the base, naming the patch.
TEST(PatchsMatieres, AppelsEtAbandons) {
    // One patch with a version inside its window, the service operation it calls, and the country
    // to read for.
    struct TCas {
        const char *Patch;
        TypeVersion Version;
        QString Operation;
        TypePaysDistribution Pays;
    };
    const TCas cas[] = {
        {"ActiverMAJElevesImportSiecle",
         {26, 0, 1, 3},
         u"ModifierParametresImportSiecle"_s,
         FRANCE},
        {"InitialiserMatierePrincipale", {26, 0, 1, 9}, u"InitialiserMatierePrincipale"_s, FRANCE},
        {"TronquerNomsPartitionsPredefinies",
         {26, 0, 0, 1},
         u"ModifierNomPartitionPredefini"_s,
         FRANCE},
    };
    for (const TCas &c : cas) {
        TBaseAvecServices b;
        // Thirty characters, over the limit of 20, so that the truncation patch has a name to cut
        // and makes its call.
        b.Base->ParametresRessources->SetNomPartitionPredefini(partitionArbitraire,
                                                               QString(30, u'x'));
        MessagesLecture(*b.Base, c.Version, false, c.Pays);
        // A prefix is enough because the recorded text may go on with an argument, such as an
        // establishment number or the cut name.
        EXPECT_TRUE(std::ranges::any_of(b.Services->Appels, [&](const QString &a) {
            return a.startsWith(c.Operation);
        })) << c.Patch;
        b.Services->Leve = c.Operation;
        // The name is made long again because the first reading may have cut it to 20 characters;
        // a name that fits would cause no call, and so no failure to observe.
        b.Base->ParametresRessources->SetNomPartitionPredefini(partitionArbitraire,
                                                               QString(30, u'x'));
        try {
            MessagesLecture(*b.Base, c.Version, false, c.Pays);
            ADD_FAILURE() << c.Patch << ": no abandon";
        } catch (const EExceptionAbandonLecture &x) {
            EXPECT_EQ(x.Message(), u"Patch %1 : panne"_s.arg(QLatin1StringView(c.Patch)))
                << c.Patch;
        }
    }
    // The main establishment's import parameters gain the pupils' update.
    TBaseAvecServices b;
    // A new base is used from here on, since the ones in the loop were last read with a raising
    // service. The number is taken before the reading, and the row is looked up again afterwards.
    const uint32_t principal = b.Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    MessagesLecture(*b.Base, TypeVersion{26, 0, 1, 3}, false);
    EXPECT_TRUE(
        b.Base->XiEtablissementBase->GetExistant(principal).ParametresImportSiecle.Donnees.Contient(
            DIS_MAJEleves));
}

// CorrigerCodeBCNHistoireGeographie [94] sets the national code of history and geography
// below 25.0.1.3, a failure dropped; CopierAcademieDansCodeSIDISede [124] copies each
// academy of an Italian base into its SIDI code from 27 on.
TEST(PatchsMatieres, CodesNationaux94Et124) {
    TBaseAvecServices b;
    TBaseEcoleEssai &base = *b.Base;
    TypeMetaMatiere famille;
    base.XiMetaMatiere->ValeursParDefautDe(famille);
    famille.Libelle = u"Histoire-géographie"_s;
    // The origin is what identifies this family as history and geography, as the check on its
    // number shows.
    famille.OrigineCreation = OCMM_Pre_HistoireGeographie;
    const uint32_t hg = base.XiMetaMatiere->Creer(famille);
    ASSERT_EQ(base.XiMetaMatiere->NumeroMetaMatiereHistoireGeographie(), hg);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{25, 0, 1, 2}, false).isEmpty());
    EXPECT_EQ(base.XiMetaMatiere->GetExistant(hg).CodeBCN, u"043700"_s);
    // The second reading only has to end without an exception while the operation is set to raise.
    b.Services->Leve = u"ModifierCodeBCN"_s;
    EXPECT_NO_THROW(MessagesLecture(base, TypeVersion{25, 0, 1, 2}, false));

    const uint32_t roma = Etablissement(base, u"Liceo"_s, {UE_Accueil}, u"Roma"_s);
    // Of these two establishments only the first has an academy, so a single code is expected; the
    // one without an academy must cause no call.
    Etablissement(base, u"Scuola"_s, {UE_Accueil});
    const auto service = Creer<TFauxServiceEtablissement>(base);
    service->Installer();
    MessagesLecture(base, TypeVersion{27, 1}, false, ITALIE);
    EXPECT_EQ(service->Codes, QStringList{u"%1 Roma"_s.arg(roma)});
    // Cleared so that the code recorded for the Italian reading cannot hide what the French
    // reading does.
    service->Codes.clear();
    MessagesLecture(base, TypeVersion{27, 1}, false, FRANCE);
    EXPECT_TRUE(service->Codes.isEmpty());
}

// The provinces', contact details' and departments' services, writing into the base; the
// province labelled Leve cannot be made.
class TFauxServicesProvinces : public TObjetInterfacable,
                               public IServiceProvincePatch,
                               public IServiceCoordonneesPatch,
                               public IServiceDepartementPatch {
    TAV_INTERFACES(TFauxServicesProvinces, TObjetInterfacable, IServiceProvincePatch,
                   IServiceCoordonneesPatch, IServiceDepartementPatch)
public:
    explicit TFauxServicesProvinces(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    QString Leve;
    TCardinalDynArray Supprimes;
    uint32_t Creer(const QString &ACode, const QString &ALibelle) override {
        // The brackets make stray spaces visible: an untrimmed code would be recorded as "[ NA ]".
        // The call is recorded before the possible failure, so a province that cannot be made is
        // still listed.
        Appels << u"Creer [%1] [%2]"_s.arg(ACode, ALibelle);
        if (ALibelle == Leve) throw EListError(u"panne"_s);
        return FBase.XiProvince->Creer(TypeProvince{0, ACode, ALibelle});
    }
    void ModifierTelephonePortable(uint32_t, const TypeTelephone &) override {}
    // Gives every listed contact detail the same department, 0 meaning none. The option is ignored
    // and the result returned is a null pointer; the province version below works alike.
    TPtr<IResultat> ModifierNumeroDepartementTableau(std::span<const uint32_t> ALignes,
                                                     uint32_t ADepartement,
                                                     TypeOptionOperationTableau) override {
        for (const uint32_t n : ALignes)
            Changer(n, [&](TypeCoordonnees &c) { c.NumeroDepartement = ADepartement; });
        return {};
    }
    TPtr<IResultat> ModifierNumeroProvinceTableau(std::span<const uint32_t> ALignes,
                                                  uint32_t AProvince,
                                                  TypeOptionOperationTableau) override {
        for (const uint32_t n : ALignes)
            Changer(n, [&](TypeCoordonnees &c) { c.NumeroProvince = AProvince; });
        return {};
    }
    // A department still named by a contact detail fails.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        for (const uint32_t n : ANumeros)
            if (FBase.XiCoordonnees->CoordonneesDuDepartement(n).isEmpty()) {
                Supprimes << n;
                FBase.XiDepartement->SupprimerNumeros(TCardinalDynArray{n});
            }
        return {};
    }
    void Installer() {
        InstallerExtension(FBase, IServiceProvincePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceProvincePatch *>(this)));
        InstallerExtension(FBase, IServiceCoordonneesPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceCoordonneesPatch *>(this)));
        InstallerExtension(FBase, IServiceDepartementPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceDepartementPatch *>(this)));
    }

private:
    // Reads the contact detail into a copy, lets the caller change one field and writes the row
    // back, so changing the department leaves the province as it was, and the reverse.
    template <class F> void Changer(uint32_t ALigne, F &&AChanger) {
        TypeCoordonnees c = FBase.XiCoordonnees->GetExistant(ALigne);
        AChanger(c);
        FBase.XiCoordonnees->Modifier(ALigne, c);
    }
    TBaseViVur &FBase;
};

// ConvertirDepartementsEnProvinces [101], below 26 and for an Italian base only: each
// department with a code becomes the province of that code and label (found, or made), its
// contact details moved over; every department is then deleted. A department whose province
// cannot be made keeps its contact details, which keep their department.
TEST(PatchsMatieres, DepartementsEnProvinces101) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto departement = [&](const QString &ACode, const QString &ALibelle) {
        return base.XiDepartement->Creer(TypeDepartement{0, ACode, ALibelle});
    };
    const auto adresse = [&](uint32_t ADepartement) {
        TypeCoordonnees c{};
        c.NumeroDepartement = ADepartement;
        return CreerSansControle(*base.XiCoordonnees, c);
    };
    const uint32_t roma = departement(u"RM"_s, u"Roma"_s);
    // The spaces around the code and after the label are deliberate: the patch must still match
    // this department to the existing province NA, Napoli, which is written without them.
    const uint32_t napoli = departement(u" NA "_s, u"Napoli "_s);
    // A code made only of spaces counts as no code, so no province is made for this department.
    const uint32_t sansCode = departement(u"  "_s, u"Nessuno"_s);
    const uint32_t echec = departement(u"TO"_s, u"Torino"_s);
    const uint32_t pNapoli = base.XiProvince->Creer(TypeProvince{0, u"NA"_s, u"Napoli"_s});
    const uint32_t aRoma = adresse(roma), aNapoli = adresse(napoli);
    const uint32_t aSansCode = adresse(sansCode), aEchec = adresse(echec);
    const auto service = Creer<TFauxServicesProvinces>(base);
    service->Installer();
    service->Leve = u"Torino"_s;

    // Not for a French base, nor from 26 on.
    MessagesLecture(base, TypeVersion{25}, false, FRANCE);
    MessagesLecture(base, TypeVersion{26}, false, ITALIE);
    EXPECT_TRUE(service->Appels.isEmpty());

    // Making Torino raises during this reading, yet the reading goes on to its end: one
    // department's failure does not abandon the others.
    MessagesLecture(base, TypeVersion{25, 0, 1, 9}, false, ITALIE);
    EXPECT_TRUE(service->Appels.contains(u"Creer [RM] [Roma]"_s));
    EXPECT_TRUE(service->Appels.contains(u"Creer [TO] [Torino]"_s));
    // The search is case-sensitive, so it finds the code NA and not the letters in "Napoli".
    // Nothing found means that the existing province was reused.
    EXPECT_EQ(service->Appels.filter(u"NA"_s), QStringList{}) << "the province exists";
    const uint32_t pRoma = base.XiProvince->NumeroDeCodeEtLibelle(u"RM"_s, u"Roma"_s);
    ASSERT_NE(pRoma, 0u);
    const auto lieu = [&](uint32_t AAdresse) {
        const TypeCoordonnees &c = base.XiCoordonnees->GetExistant(AAdresse);
        // Returns the department and the province together as copies, so one comparison shows both
        // halves of a move.
        return std::pair{c.NumeroDepartement, c.NumeroProvince};
    };
    // A moved contact detail loses its department and gains the province. The two that were not
    // moved, below, keep their department and have no province.
    EXPECT_EQ(lieu(aRoma), (std::pair{0u, pRoma}));
    EXPECT_EQ(lieu(aNapoli), (std::pair{0u, pNapoli}));
    EXPECT_EQ(lieu(aSansCode), (std::pair{sansCode, 0u}));
    EXPECT_EQ(lieu(aEchec), (std::pair{echec, 0u}));
    // These two could be deleted only because their contact details had already left them, as the
    // fake skips a department still in use. For that same reason the other two remain in the base.
    for (const uint32_t d : {roma, napoli}) EXPECT_TRUE(service->Supprimes.contains(d)) << d;
    for (const uint32_t d : {sansCode, echec}) EXPECT_NE(base.XiDepartement->Get(d), nullptr) << d;
}

} // namespace
