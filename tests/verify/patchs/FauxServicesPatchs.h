/*
 * Gives the patch tests a school base on which a whole patch list can run. Services are looked up
 * by GUID in the base's extension dictionary, and the doubles are put there through
 * InstallerExtension, so the last one installed answers. The usual order inside a double is trace,
 * raise if told to, then write, which lets a test read attempts from the trace and effects from
 * the tables. TBasePatchsEssai builds the base, installs the doubles, sets the school year and
 * mends the fixture's rows with Completer. MessagesLecture then runs the patches and flattens what
 * they reported.
 */
#pragma once

// The services the base patches call through their own contracts, on the tables of the base,
// each call noted; a number of Leves raises, a number of Refuses fails inside the result.

#include "verify/contrats/ServiceAuthentifiant.h"
#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"
#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/contrats/ServicesPatchs.h"
#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"
#include "verify/classes/ServiceEleveSansEffet.h"

#include "calc/contrats/ExceptionsServices.h"

#include "calc/contrats/ResultatOperationTableau.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/eleves/Authentifiant.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/etablissement/Bulletin.h"
#include "school/notation/Devoir.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPalierPilierDeCompetence.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/types/Note.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/options/OptionsCommunProduits.h"
#include "core/socle/Exceptions.h"

#include <QStringList>

#include <ostream>

// A row written as the reading of a file writes it: no reference checked, a new identifier
// (the identifier index is unique). 0 when a key refuses it.
template <class T> uint32_t CreerSansControle(TXiClientServeur<T> &ATable, T ARecord) {
    // ARecord is a copy, so the caller's record keeps its old identifier. With 41 as the last
    // identifier, the row is written with 42.
    ARecord.Ident = ATable.SauverEtat().DernierIdent + 1;
    return ATable.CreerArticle(&ARecord);
}

// The base's service of that identity, replacing the one a fixture put there.
inline void InstallerExtension(TBaseViVur &ABase, const TGUID &AGuid,
                               const TPtr<IInterface> &AService) {
    // Removing the former entry first leaves one service under the GUID. This is how
    // InstallerServiceCours later takes IServiceSubstitut over from the double that
    // TBasePatchsEssai installed.
    ABase.DictionnaireExtensions().SupprimerExtension(AGuid);
    ABase.DictionnaireExtensions().AjouterExtension(AGuid, AService);
}

// The messages the patch list wrote under its node, reading ABase at AVersion, as a program
// of version 2017.0.2.10 of the country.
inline QStringList MessagesLecture(TBaseViVur &ABase, const TypeVersion &AVersion, bool AConversion,
                                   TypePaysDistribution APays = FRANCE) {
    // APays is passed twice, once beside the version being read and once beside the program's
    // version, so the run involves a single country.
    const auto liste = Creer<TListePatcheursNetBaseDizudo>(&ABase, AVersion, PKV_DIZUDO, APays,
                                                           TypeVersion{2017, 0, 2, 10}, APays);
    TPtr<IErreur> e;
    liste->Appliquer(e, AConversion);
    QStringList r;
    // The error object stays null when the patches wrote nothing, and the caller then gets an
    // empty list.
    if (!e) return r;
    // Two levels are walked: the nodes under the root, then the messages under each node. The
    // nodes' own texts and anything nested deeper are left out of the list.
    for (const auto &noeud : e->GetResultatsFils())
        for (const auto &m : noeud->GetResultatsFils()) r << m->GetMessage();
    return r;
}

// The developer option debug for the life of the guard.
struct TGardeOptionDebug {
    // This initialiser runs before the constructor's body, so the former value is saved before it
    // is overwritten. Nested guards restore in reverse order of construction.
    bool Ancien = OptionsCommunProduits.debug;
    explicit TGardeOptionDebug(bool A) { OptionsCommunProduits.debug = A; }
    ~TGardeOptionDebug() { OptionsCommunProduits.debug = Ancien; }
};

// An array operation's result with its counts.
class TResultatTableauEssai : public TResultat, public IResultatOperationTableau {
    TAV_INTERFACES(TResultatTableauEssai, TResultat, IResultatOperationTableau)
public:
    TResultatTableauEssai(int32_t ASucces, QList<uint32_t> AEchecs)
        : FSucces(ASucces), FEchecs(std::move(AEchecs)) {}
    // Failures alone decide: a result with no success and no failure is not an error, and one
    // failure among many successes is.
    bool EstErreur() override { return !FEchecs.isEmpty(); }
    int32_t NombreSucces() override { return FSucces; }
    QList<uint32_t> NumerosEchecs() override { return FEchecs; }
    QList<uint32_t> NumerosAnnules() override { return {}; }

private:
    int32_t FSucces;
    QList<uint32_t> FEchecs;
};

// One object plays three services, so Appels shows the order of calls across them. The switches do
// not overlap: Leves acts on Supprimer, Refuses on the rows given to SupprimerTableau, and
// TableauLeve on SupprimerTableau and the history purge.
class TFauxServicesPatchs : public TObjetInterfacable,
                            public IServiceCoursPrevisionnelPatch,
                            public IServiceAnnulationCoursDirectPatch,
                            public IServiceHistoriquePatch {
    TAV_INTERFACES(TFauxServicesPatchs, TObjetInterfacable, IServiceCoursPrevisionnelPatch,
                   IServiceAnnulationCoursDirectPatch, IServiceHistoriquePatch)
public:
    explicit TFauxServicesPatchs(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves, Refuses;
    // SupprimerTableau raises as a whole.
    bool TableauLeve = false;

    void Supprimer(uint32_t ANumero) override {
        Appels << QStringLiteral("Supprimer %1").arg(ANumero);
        // Raised after the call is noted and before the deletion: the attempt can be seen in
        // Appels and the row is still in the table.
        if (Leves.contains(ANumero)) throw EListError(QStringLiteral("panne"));
        FBase.XiCoursPrevisionnel->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        Appels << QStringLiteral("SupprimerTableau %1 option %2")
                      .arg(ANumeros.size())
                      .arg(int(AOption));
        // Raises before the loop, so none of the rows is deleted, unlike a refusal, which spares
        // the refused rows alone.
        if (TableauLeve) throw EListError(QStringLiteral("panne"));
        QList<uint32_t> echecs;
        int32_t succes = 0;
        for (const uint32_t n : ANumeros) {
            // A refused row is counted and skipped, and the loop goes on whatever AOption says.
            // With rows 5, 6 and 7 and Refuses holding 6, rows 5 and 7 are deleted, succes is 2
            // and echecs holds 6.
            if (Refuses.contains(n)) {
                echecs << n;
                continue;
            }
            FBase.XiAnnulationCours->SupprimerNumeros(TCardinalDynArray{n});
            ++succes;
        }
        // Full success under OOT_ContinuerSiErreur gives a null result, so callers have to cope
        // with null. Under another option, full success still gives an object, with its count and
        // EstErreur false.
        if (echecs.isEmpty() && AOption == OOT_ContinuerSiErreur) return {};
        const TPtr<TResultatTableauEssai> r = Creer<TResultatTableauEssai>(succes, echecs);
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    // Nothing is deleted; the trace is the whole effect. It shares TableauLeve with
    // SupprimerTableau, so a test that sets the flag makes both fail.
    void SupprimerRessourcesHistoriquesNonReferencees() override {
        Appels << QStringLiteral("SupprimerRessourcesHistoriquesNonReferencees");
        if (TableauLeve) throw EListError(QStringLiteral("panne"));
    }

    // The object hands out smart pointers to itself, so it must already be built and held by one,
    // as when Creer makes it. Each contract gets a pointer cast to its own interface, because the
    // three are separate bases of the class.
    void Installer() {
        InstallerExtension(FBase, IServiceCoursPrevisionnelPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceCoursPrevisionnelPatch *>(this)));
        InstallerExtension(
            FBase, IServiceAnnulationCoursDirectPatch::IID,
            TPtr<IInterface>(static_cast<IServiceAnnulationCoursDirectPatch *>(this)));
        InstallerExtension(FBase, IServiceHistoriquePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceHistoriquePatch *>(this)));
    }

private:
    // A plain reference: the base has to outlive the service's last call.
    TBaseViVur &FBase;
};

// The login rows' service: a change whose login is among Refuses raises, as a login that
// another row holds would; with ToutRefuser every change raises. A deletion is noted and done.
class TFauxServiceAuthentifiant : public TObjetInterfacable, public IServiceAuthentifiant {
    TAV_INTERFACES(TFauxServiceAuthentifiant, TObjetInterfacable, IServiceAuthentifiant)
public:
    explicit TFauxServiceAuthentifiant(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Essais receives the logins in clear, in the order tried, refused ones included. Refuses is
    // compared with the same clear form.
    QStringList Refuses, Essais;
    QList<uint32_t> Supprimes;
    bool ToutRefuser = false;
    // Does nothing and leaves the caller's number as it was. The other empty operations of this
    // class are just as silent: they leave no trace, so a test cannot tell whether they were
    // called.
    void Creer(TypeAuthentifiant &, uint32_t &) override {}
    void Modifier(uint32_t ANumero, TypeAuthentifiant &AAuthentifiant,
                  bool AActualiserDate) override {
        // A caller that asks for the date to be refreshed fails the test, but the change still
        // goes on, since EXPECT does not stop the function.
        EXPECT_FALSE(AActualiserDate);
        const QString login = AAuthentifiant.Login.ValeurEnClair();
        Essais << login;
        // Raised before the write, so the row keeps its former login, while Essais already holds
        // the one that was refused.
        if (ToutRefuser || Refuses.contains(login))
            throw EListError(QStringLiteral("login déjà pris"));
        FBase.XiAuthentifiant->ModifierArticleXi(ANumero, AAuthentifiant);
    }
    void ModifierLogin(uint32_t, const TypeLoginChiffre &) override {}
    void ModifierMotDePasse(uint32_t, const TypeMotDePasseChiffre &) override {}
    void ModifierMasquerMotDePasse(uint32_t, bool) override {}
    void FaireSurChangement(uint32_t, uint32_t) override {}
    void Supprimer(uint32_t ANumero) override {
        Supprimes << ANumero;
        FBase.XiAuthentifiant->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void Installer() {
        InstallerExtension(FBase, IServiceAuthentifiant::IID,
                           TPtr<IInterface>(static_cast<IServiceAuthentifiant *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// The settings, services and calls a patch that is not under test makes whatever the base
// holds, stood in for the services a real base carries.
class TFauxServicesCommuns : public TObjetInterfacable,
                             public IServiceEtablissementBasePatch,
                             public IServiceRelationProfMatierePatch,
                             public IServiceRelationPeriodeNotationClassePatch,
                             public IServiceRelationProfMetaMatierePatch,
                             public IServiceBulletinPatch {
    TAV_INTERFACES(TFauxServicesCommuns, TObjetInterfacable, IServiceEtablissementBasePatch,
                   IServiceRelationProfMatierePatch, IServiceRelationPeriodeNotationClassePatch,
                   IServiceRelationProfMetaMatierePatch, IServiceBulletinPatch)
public:
    explicit TFauxServicesCommuns(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    // Not a full trace: ModifierCoefficient, ModifierPublierBulletinCompetence and Modifier write
    // to the tables without noting anything, so tests have to check those through the rows.
    QStringList Appels;
    // The operation of that name raises.
    QString Leve;
    // The settings received are not stored; the trace keeps the number alone.
    void ModifierParametresImportSiecle(uint32_t ANumero,
                                        const TypeParametresImportSiecle &) override {
        Appels << QStringLiteral("ModifierParametresImportSiecle %1").arg(ANumero);
        LeverSi(QStringLiteral("ModifierParametresImportSiecle"));
    }
    void InitialiserMatierePrincipale() override {
        Appels << QStringLiteral("InitialiserMatierePrincipale");
        LeverSi(QStringLiteral("InitialiserMatierePrincipale"));
    }
    void ModifierCoefficient(uint32_t ARelation, double ACoefficient) override {
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::Coefficient, ACoefficient);
    }
    // The flag is noted as 0 or 1: closing the marks of relation 12 gives "ModifierNoteCloture 12
    // 1". The relation itself is changed as well.
    void ModifierNoteCloture(uint32_t ARelation, bool ACloturee) override {
        Appels << QStringLiteral("ModifierNoteCloture %1 %2").arg(ARelation).arg(int(ACloturee));
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::NoteCloturee, ACloturee);
    }
    void ModifierApprCloture(uint32_t ARelation, bool ACloturee) override {
        Appels << QStringLiteral("ModifierApprCloture %1 %2").arg(ARelation).arg(int(ACloturee));
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::AppCloturee, ACloturee);
    }
    // The rows stay in the table. The caller gets a null result, as TFauxServicesPatchs gives for
    // a full success under OOT_ContinuerSiErreur.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        Appels << QStringLiteral("SupprimerTableau %1 option %2")
                      .arg(ANumeros.size())
                      .arg(int(AOption));
        return {};
    }
    void Recalculer(uint32_t AProfesseur) override {
        Appels << QStringLiteral("Recalculer %1").arg(AProfesseur);
    }
    void ModifierPublierBulletinCompetence(uint32_t ARelation, bool APublie) override {
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::BulletinCompetencePublie, APublie);
    }
    // The model replaces the row's content as a whole, so it must carry the fields that are to be
    // kept.
    void Modifier(uint32_t ABulletin, const TypeBulletin &AModele) override {
        FBase.XiBulletin->ModifierArticleXi(ABulletin, AModele);
    }

private:
    // Consulted by ModifierParametresImportSiecle and InitialiserMatierePrincipale. Putting the
    // name of another operation in Leve has no effect.
    void LeverSi(const QString &AOperation) const {
        if (Leve == AOperation) throw EListError(QStringLiteral("panne"));
    }
    // Changes one field, chosen by a pointer to member: the row is copied out, the field set and
    // the whole row written back, so the other fields keep their values. T is deduced from both
    // the field and the value, so the two must have exactly the same type. The relation has to
    // exist beforehand.
    template <class T>
    void Ecrire(uint32_t ARelation, T TypeRelationPeriodeNotationClasse::*AChamp, T AValeur) {
        TypeRelationPeriodeNotationClasse r =
            FBase.XiRelationPeriodeNotationClasse->GetExistant(ARelation);
        r.*AChamp = AValeur;
        FBase.XiRelationPeriodeNotationClasse->ModifierArticleXi(ARelation, r);
    }
    TBaseViVur &FBase;
};

// The rights profiles' services: each rewrite noted as "<table> <number>" and written into the
// table, or raised for a profile among Leves.
class TFauxServicesAutorisations
    : public TObjetInterfacable,
      public IServiceAutorisationProfesseurPatch,
      public IServiceAutorisationPersonnelPatch,
      public IServiceRelationProfilAutorisationNaturePunitionSanctionPatch {
    TAV_INTERFACES(TFauxServicesAutorisations, TObjetInterfacable,
                   IServiceAutorisationProfesseurPatch, IServiceAutorisationPersonnelPatch,
                   IServiceRelationProfilAutorisationNaturePunitionSanctionPatch)
public:
    explicit TFauxServicesAutorisations(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    // Shared by both kinds of profile, so the prefix matters: "Professeur 3" and "Personnel 3" are
    // rows of different tables. Leves, in contrast, holds bare numbers, and a 3 there blocks both.
    QStringList Appels;
    TCardinalDynArray Leves;
    void ModifierSurModele(uint32_t ANumero, const TypeAutorisationProfesseur &AProfil) override {
        Appels << QStringLiteral("Professeur %1").arg(ANumero);
        if (Leves.contains(ANumero)) throw EListError(QStringLiteral("profil verrouillé"));
        FBase.XiAutorisationProfesseur->ModifierArticleXi(ANumero, AProfil);
    }
    void Modifier(uint32_t ANumero, TypeAutorisationPersonnel &AProfil) override {
        Appels << QStringLiteral("Personnel %1").arg(ANumero);
        if (Leves.contains(ANumero)) throw EListError(QStringLiteral("profil verrouillé"));
        FBase.XiAutorisationPersonnel->ModifierArticleXi(ANumero, AProfil);
    }
    // The kinds given to the profiles, noted as "<kinds> <profile> <count>".
    QStringList Natures;
    // The four assignments keep the number of kinds and not which kinds: two given to profile 3
    // are noted here as "PunitionsProf 3 2". They do not look at Leves and write no row. As they
    // go to Natures and not to Appels, their order relative to the profile rewrites is not
    // recorded.
    void
    AffecterNaturesPunitionALAutorisationProfNumero(uint32_t AProfil,
                                                    std::span<const uint32_t> ANatures) override {
        Natures << QStringLiteral("PunitionsProf %1 %2").arg(AProfil).arg(ANatures.size());
    }
    void
    AffecterNaturesSanctionALAutorisationProfNumero(uint32_t AProfil,
                                                    std::span<const uint32_t> ANatures) override {
        Natures << QStringLiteral("SanctionsProf %1 %2").arg(AProfil).arg(ANatures.size());
    }
    void AffecterNaturesPunitionALAutorisationPersonnelNumero(
        uint32_t AProfil, std::span<const uint32_t> ANatures) override {
        Natures << QStringLiteral("PunitionsPersonnel %1 %2").arg(AProfil).arg(ANatures.size());
    }
    void AffecterNaturesSanctionALAutorisationPersonnelNumero(
        uint32_t AProfil, std::span<const uint32_t> ANatures) override {
        Natures << QStringLiteral("SanctionsPersonnel %1 %2").arg(AProfil).arg(ANatures.size());
    }
    // Registers the same object under three GUIDs. As with TFauxServicesPatchs, it must already be
    // held by a smart pointer.
    void Installer() {
        InstallerExtension(
            FBase, IServiceRelationProfilAutorisationNaturePunitionSanctionPatch::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationProfilAutorisationNaturePunitionSanctionPatch *>(
                    this)));
        InstallerExtension(
            FBase, IServiceAutorisationProfesseurPatch::IID,
            TPtr<IInterface>(static_cast<IServiceAutorisationProfesseurPatch *>(this)));
        InstallerExtension(
            FBase, IServiceAutorisationPersonnelPatch::IID,
            TPtr<IInterface>(static_cast<IServiceAutorisationPersonnelPatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// The levels', classes' and stages' services of the competence grids: the stage links made in
// their table, the other calls noted.
class TFauxServicesPaliers : public TObjetInterfacable,
                             public IServiceNiveauPatch,
                             public IServiceClasseCompetencesPatch,
                             public IServiceRelationPalierPilierDeCompetencePatch {
    TAV_INTERFACES(TFauxServicesPaliers, TObjetInterfacable, IServiceNiveauPatch,
                   IServiceClasseCompetencesPatch, IServiceRelationPalierPilierDeCompetencePatch)
public:
    explicit TFauxServicesPaliers(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // Affects AffecterPaliers alone; the other two operations go through whatever its value.
    bool Lever = false;
    void AffecterPaliers(uint32_t ANiveau, std::span<const uint32_t> APaliers) override {
        // The trace shows the first stage and drops the rest, and reading it requires a span that
        // is not empty.
        Appels << QStringLiteral("AffecterPaliers %1 %2").arg(ANiveau).arg(APaliers[0]);
        if (Lever) throw EListError(QStringLiteral("niveau verrouillé"));
    }
    void AffecterCompetencesParDefaut(std::span<const uint32_t> AClasses) override {
        Appels << QStringLiteral("AffecterCompetencesParDefaut %1").arg(AClasses.size());
    }
    // Makes a real row, because what runs later may read the links back. AGenre goes into the row
    // but not into the trace.
    void Creer(uint32_t APalier, TypeGenreReferentiel AGenre, uint32_t AReferentiel) override {
        Appels << QStringLiteral("Creer %1 %2").arg(APalier).arg(AReferentiel);
        TypeRelationPalierPilierDeCompetence r{};
        r.NumeroPalier = APalier;
        r.GenreReferentiel = AGenre;
        r.NumeroReferentiel = AReferentiel;
        // The order follows the size of the table: with 3 rows present the new link gets 1003 and
        // the next one 1004, so links added in a row keep their order of creation.
        r.OrdreDansPalier =
            int32_t(FBase.XiRelationPalierPilierDeCompetence->NombreArticles() + 1000);
        CreerSansControle(*FBase.XiRelationPalierPilierDeCompetence, r);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceNiveauPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceNiveauPatch *>(this)));
        InstallerExtension(FBase, IServiceClasseCompetencesPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceClasseCompetencesPatch *>(this)));
        InstallerExtension(
            FBase, IServiceRelationPalierPilierDeCompetencePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationPalierPilierDeCompetencePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// A school test base as a real one reads: every class has its relation to each marking
// period and to the year, every subject its family; the services the patches call whatever
// the base holds are there (Patchs for the history purge and the grouped deletions, Cours
// for the substitutes and the configuration, Autorisations for the rights profiles, Paliers
// for the competence grids, Communs for the rest, the class-period relations among them).
struct TBasePatchsEssai {
    // Dates are counts of days, so this school year ends 360 days after it begins.
    static constexpr double KPremiereDate = 44440, KDerniereDate = 44800;
    // Base comes first because the services below are built from *Base during member
    // initialisation.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServicesPatchs> Patchs = Creer<TFauxServicesPatchs>(*Base);
    TPtr<TFauxServicesCours> Cours = Creer<TFauxServicesCours>(*Base);
    TPtr<TFauxServicesCommuns> Communs = Creer<TFauxServicesCommuns>(*Base);
    TPtr<TFauxServicesAutorisations> Autorisations = Creer<TFauxServicesAutorisations>(*Base);
    TPtr<TFauxServicesPaliers> Paliers = Creer<TFauxServicesPaliers>(*Base);

    TBasePatchsEssai() {
        // These three register themselves, while Cours and Communs are registered contract by
        // contract below. A test that wants another service in place of one of them must install
        // it after this constructor, or it would be replaced.
        Patchs->Installer();
        Autorisations->Installer();
        Paliers->Installer();
        TBaseViVur &b = *Base;
        // Cours answers for two contracts, this one and the configuration settings, and both
        // entries point to the same object and its state.
        InstallerExtension(b, IServiceSubstitut::IID,
                           TPtr<IInterface>(static_cast<IServiceSubstitut *>(Cours.get())));
        InstallerExtension(
            b, IServiceParametresConfiguration::IID,
            TPtr<IInterface>(static_cast<IServiceParametresConfiguration *>(Cours.get())));
        InstallerExtension(
            b, IServiceEtablissementBasePatch::IID,
            TPtr<IInterface>(static_cast<IServiceEtablissementBasePatch *>(Communs.get())));
        InstallerExtension(
            b, IServiceRelationProfMatierePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationProfMatierePatch *>(Communs.get())));
        InstallerExtension(
            b, IServiceRelationProfMetaMatierePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationProfMetaMatierePatch *>(Communs.get())));
        InstallerExtension(b, IServiceBulletinPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceBulletinPatch *>(Communs.get())));
        InstallerExtension(
            b, IServiceRelationPeriodeNotationClassePatch::IID,
            TPtr<IInterface>(
                static_cast<IServiceRelationPeriodeNotationClassePatch *>(Communs.get())));
        // A school year of its own length, which the closing dates below fall in.
        b.ParametresAnnee->SetPremiereDate(KPremiereDate);
        b.ParametresAnnee->SetDerniereDate(KDerniereDate);
        // Counted from the first date, the trimesters end after 90, 180 and 360 days. The first
        // semester closes with the second trimester at 44620, and the last three entries close on
        // KDerniereDate, so no period runs past the year.
        const std::pair<TypePeriodeNotationOfficielle, double> fins[] = {
            {PremierTrimestre, 44530}, {SecondTrimestre, 44620}, {TroisiemeTrimestre, 44800},
            {PremierSemestre, 44620},  {SecondSemestre, 44800},  {PeriodeContinue, 44800}};
        for (const auto &[periode, fin] : fins)
            b.ParametresAnnee->SetDateFinPeriodeNotation(periode, fin);
        // The limit hours of the meals' absences, 13:00 and 19:00.
        b.ParametresConfiguration->SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi,
                                                                                 13.0 / 24);
        // Hours are fractions of a day: 19:00 is 19.0 / 24, about 0.79. The decimal point matters,
        // as 19 / 24 between integers would give 0, which is midnight.
        b.ParametresConfiguration->SetHeureLimitePriseEnCompteAbsenceDemiPension(RepasSoir,
                                                                                 19.0 / 24);
        // Tests that add classes, pupils or subjects later call this again. Relations, logins and
        // subjects already in order are skipped, so a repeated call keeps them as they are.
        Completer();
    }
    // What the classes and pupils made after construction need to stay sound.
    void Completer() {
        TBaseEcoleEssai &b = *Base;
        TCardinalDynArray periodes = b.XiPeriodeNotation->TousLesNumeros();
        // 0 stands for the whole year and is not the number of a period row. With 2 classes and 6
        // periods, the loops below look for 14 relations.
        periodes.append(0);
        for (const uint32_t c : b.XiClasse->TousLesNumeros())
            for (const uint32_t p : periodes) {
                // RelationDe gives 0 when the pair has no relation yet. Existing relations are
                // left alone, so values that a test has set in them survive.
                if (b.XiRelationPeriodeNotationClasse->RelationDe(c, p) != 0) continue;
                TypeRelationPeriodeNotationClasse r;
                b.XiRelationPeriodeNotationClasse->ValeursParDefautDe(r);
                r.NumeroClasse = c;
                r.NumeroPeriodeNotation = p;
                r.Coefficient = 1;
                r.DateClotureVS = KDerniereDate;
                // Written without reference checks, since the year's relation carries period 0,
                // which matches no period row.
                CreerSansControle(*b.XiRelationPeriodeNotationClasse, r);
            }
        // The fixture's pupils share one login row for two kinds: each gets its own.
        for (const uint32_t e : b.XiEleve->TousLesNumeros()) {
            TypeEleve eleve = b.XiEleve->GetExistant(e);
            // Returns the login number the pupil should have for one kind. It is unchanged when it
            // is 0, meaning no login, or when its row has the right kind and a pupil connection.
            // Otherwise, including when the number leads to no row, a new login is made. A row
            // shared by both kinds can fit one of them at most, so the other field gets a row of
            // its own.
            const auto propre = [&](uint32_t ANumero, TypeGenreAuthentifiant AGenre) {
                const TypeAuthentifiant *a = b.XiAuthentifiant->Get(ANumero);
                if (!ANumero ||
                    (a && a->GenreAuthentifiant == AGenre && a->GenreConnexion == GConnex_Eleves))
                    return ANumero;
                TypeAuthentifiant r{};
                r.GenreAuthentifiant = AGenre;
                r.GenreConnexion = GConnex_Eleves;
                // Pupil and kind both go into the text, so two pupils, or the two kinds of one
                // pupil, do not end up with the same login.
                r.Login =
                    TypeLoginChiffre::Create(QStringLiteral("eleve%1-%2").arg(e).arg(int(AGenre)));
                return CreerSansControle(*b.XiAuthentifiant, r);
            };
            const uint32_t dizudo = propre(eleve.NumeroAuthentifiant, GAut_Dizudo);
            const uint32_t ent = propre(eleve.NumeroAuthentifiantENT, GAut_ENT);
            // Nothing changed for this pupil, so the row is not rewritten.
            if (dizudo == eleve.NumeroAuthentifiant && ent == eleve.NumeroAuthentifiantENT)
                continue;
            eleve.NumeroAuthentifiant = dizudo;
            eleve.NumeroAuthentifiantENT = ent;
            b.XiEleve->ModifierArticleXi(e, eleve);
        }
        // The shared login they left names nobody: a reading's check would delete it.
        TCardinalDynArray orphelins;
        // This has to follow the loop over the pupils, since a shared login loses its last
        // reference there. The search covers the whole login table, so a login that a test made
        // without attaching it to anyone is deleted too.
        for (const uint32_t n : b.XiAuthentifiant->TousLesNumeros())
            if (b.XiAuthentifiant->Referencements().NombreDeReferencements(n) == 0)
                orphelins.append(n);
        if (!orphelins.isEmpty()) b.XiAuthentifiant->SupprimerNumeros(orphelins);
        // Subjects fall into two groups: the special ones belong to this family, the ordinary ones
        // to a different one. The loop that follows takes the first other family as a common home
        // for ordinary subjects that need one; if there is none, autre stays 0.
        const uint32_t nonDesignee = b.XiMetaMatiere->NumeroMetaMatiereNonDesignee();
        uint32_t autre = 0;
        for (const uint32_t m : b.XiMetaMatiere->TousLesNumeros())
            if (m != nonDesignee) {
                autre = m;
                break;
            }
        for (const uint32_t n : b.XiMatiere->TousLesNumeros()) {
            // The empty subject is left as it stands, whatever its family.
            if (n == b.XiMatiere->NumeroMatiereVide()) continue;
            TypeMatiere m = b.XiMatiere->GetExistant(n);
            const bool speciale = b.XiMatiere->EstMatiereNonDesigneeOuReservationSalle(n);
            const uint32_t meta = m.NumeroMetaMatiere;
            // A family is kept if it is set, exists, and is the undesignated one exactly when the
            // subject is special. An ordinary subject in the undesignated family compares false
            // with true, fails the test and moves to autre; a special subject in an ordinary
            // family moves the other way.
            if (meta != 0 && speciale == (meta == nonDesignee) && b.XiMetaMatiere->Get(meta))
                continue;
            m.NumeroMetaMatiere = speciale ? nonDesignee : autre;
            b.XiMatiere->ModifierArticleXi(n, m);
        }
    }
};

// A subject of a family of its own, as an ordinary subject has.
inline uint32_t MatiereSaine(TBaseViVur &ABase, const QString &ACode) {
    TypeMetaMatiere f;
    ABase.XiMetaMatiere->ValeursParDefautDe(f);
    f.Libelle = QStringLiteral("Famille ") + ACode;
    TypeMatiere m;
    ABase.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = ACode;
    // The family is created first because the subject stores its number. Each call makes a new
    // family, so two subjects made here do not share one.
    m.NumeroMetaMatiere = ABase.XiMetaMatiere->Creer(f);
    return ABase.XiMatiere->Creer(m);
}

// The course service's deletion of one course (Refuses refused, Levees raising), the
// cancellations making room (raising when LeverFairePlace) and the low-level rewrite.
class TFauxServiceCours : public TFauxServicesCours {
public:
    explicit TFauxServiceCours(TBaseEcoleEssai &ABase) : TFauxServicesCours(ABase), FBase(ABase) {}
    // Supprimes lists the deletions that were carried out. Refused or raising attempts leave no
    // trace here, unlike in the doubles that note a call before failing.
    TCardinalDynArray Refuses, Levees, Supprimes;
    TypeRefus SupprimerUnique(const TypeDateEffet &, uint32_t ACours,
                              const TypeOptionsSuppressionCours &) override {
        // Tested before Refuses, so a course in both lists raises. The exception is an
        // EErreurAnormale, where the other doubles mostly use EListError, which matters to a
        // caller that catches by type.
        if (Levees.contains(ACours)) throw EErreurAnormale(QStringLiteral("panne"));
        // A refusal is a returned value, not an exception, and the course stays in the table.
        // Success gives a default TypeRefus.
        if (Refuses.contains(ACours)) return TypeRefus{CODE_REFUS_COURS_CLOTURE};
        Supprimes.append(ACours);
        FBase.XiCours->SupprimerNumeros(TCardinalDynArray{ACours});
        return {};
    }
    QList<TypeDomaine> FairePlace;
    bool LeverFairePlace = false;
    void MettreAJourAnnulationsPourFairePlace(const TypeDomaine &ADomaine) override {
        // Raised before the domain is stored, so FairePlace holds the accepted requests alone.
        if (LeverFairePlace) throw EListError(QStringLiteral("panne"));
        FairePlace.append(ADomaine);
    }
    TCardinalDynArray Modifies;
    void DoModifierCours(uint32_t ACours, TypeCours &AContenu) override {
        // Noted first, then handed to the parent class, so a rewrite that raises there still
        // appears in Modifies.
        Modifies.append(ACours);
        TFauxServicesCours::DoModifierCours(ACours, AContenu);
    }

private:
    TBaseEcoleEssai &FBase;
};

// Registers one object under three contracts, replacing what was there. On a base from
// TBasePatchsEssai it takes over IServiceSubstitut, while the configuration contract stays with
// the fixture's own double.
inline void InstallerServiceCours(TBaseEcoleEssai &ABase, const TPtr<TFauxServiceCours> &AService) {
    InstallerExtension(ABase, IServiceCours::IID,
                       TPtr<IInterface>(static_cast<IServiceCours *>(AService.get())));
    InstallerExtension(ABase, IServiceSubstitut::IID,
                       TPtr<IInterface>(static_cast<IServiceSubstitut *>(AService.get())));
    InstallerExtension(ABase, IServiceCoursBasNiveau::IID,
                       TPtr<IInterface>(static_cast<IServiceCoursBasNiveau *>(AService.get())));
}

// The pupils' service, the relations' destruction, the classes' templates: each call noted,
// raising for the rows of Leves, or for every row with LeverTout.
class TFauxServicesEleves : public TObjetInterfacable,
                            public IServiceEleve,
                            public IServiceRelationRessourceEleveVuz,
                            public IServiceClassePatch {
    TAV_INTERFACES(TFauxServicesEleves, TObjetInterfacable, IServiceEleve,
                   IServiceRelationRessourceEleveVuz, IServiceClassePatch)
public:
    explicit TFauxServicesEleves(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves;
    // Read through Lever, which ModifierSurModele, Supprimer and ModifierMaquetteReleve call. The
    // remaining operations ignore both this flag and Leves.
    bool LeverTout = false;

    TAV_TABLEAUX_ELEVE_SANS_EFFET
    TPtr<IResultat> ModifierNumeroFiliereTableau(std::span<const uint32_t>, uint32_t,
                                                 TypeOptionOperationTableau) override {
        return {};
    }
    void Creer(const QString &, const QString &, const TDateTime &, uint32_t &) override {}
    void ModifierNumeroFiliere(uint32_t, uint32_t) override {}
    void AffecterAuthentifiantInitialDeGenre(uint32_t, TypeGenreAuthentifiant) override {}
    void ModifierSurModele(uint32_t ANumero, TypeEleve &AEleve, bool ARestaurer, bool ASortie,
                           bool ADerniere, bool AEntree, bool APremiere) override {
        // The five flags are written as digits in the order of the parameters: "ModifierSurModele
        // 7 10010" means that ARestaurer and AEntree were true for pupil 7.
        Appels << QStringLiteral("ModifierSurModele %1 %2%3%4%5%6")
                      .arg(ANumero)
                      .arg(ARestaurer)
                      .arg(ASortie)
                      .arg(ADerniere)
                      .arg(AEntree)
                      .arg(APremiere);
        // Placed between the trace and the write: a failing change is noted, and the pupil's row
        // stays as it was.
        Lever(ANumero);
        FBase.XiEleve->Modifier(ANumero, AEleve);
    }
    // The two flags are noted but not acted on; the service itself asks for the pupil's row alone
    // to be deleted. "Supprimer 7 10" means AResponsables true and AJournal false.
    void Supprimer(uint32_t ANumero, bool AResponsables, bool AJournal) override {
        Appels << QStringLiteral("Supprimer %1 %2%3").arg(ANumero).arg(AResponsables).arg(AJournal);
        Lever(ANumero);
        FBase.XiEleve->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void ModifierDateSortieEtablissement(uint32_t, const TDateTime &, bool, bool) override {}
    void ChangerStatutDelegue(uint32_t, bool, bool, const TDateTime &) override {
        // Raises where the neighbouring unused operations do nothing, so a caller that reaches it
        // gets an exception and not a silent success.
        throw EOperationNonApplicable(QStringLiteral("non implémenté"));
    }
    void CreerAvecDates(uint32_t, TypeGenreRessource, uint32_t, const TDateTime &,
                        const TDateTime &, uint32_t &) override {}
    void Modifier(uint32_t, TypeRelationRessourceEleve &) override {}
    void Detruire(uint32_t) override {}
    // Deletes the relations one by one and gives a null result. Leves does not apply here, as its
    // numbers are compared with pupils and classes.
    TPtr<IResultat> DetruireTableau(std::span<const uint32_t> ANumeros,
                                    TypeOptionOperationTableau AOption) override {
        Appels << QStringLiteral("DetruireTableau %1 option %2")
                      .arg(ANumeros.size())
                      .arg(int(AOption));
        for (const uint32_t n : ANumeros)
            FBase.XiRelationRessourceEleve->SupprimerNumeros(TCardinalDynArray{n});
        return {};
    }
    void ModifierMaquetteReleve(uint32_t ANumero, uint32_t AMaquette) override {
        Appels << QStringLiteral("ModifierMaquetteReleve %1 %2").arg(ANumero).arg(AMaquette);
        Lever(ANumero);
        // Works on a copy of the class and writes it back whole, so the fields other than the
        // template keep their values.
        TypeClasse c = FBase.XiClasse->GetExistant(ANumero);
        c.NumeroMaquetteReleve = AMaquette;
        FBase.XiClasse->ModifierArticleXi(ANumero, c);
    }
    // The date is noted but not stored, so the class row does not show it. Qt writes a double here
    // with six significant digits: 44800 appears in full, while a finer time of day would be
    // rounded.
    void ModifierDatePublierBrevet(uint32_t ANumero, double ADate) override {
        Appels << QStringLiteral("ModifierDatePublierBrevet %1 %2").arg(ANumero).arg(ADate);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceEleve::IID,
                           TPtr<IInterface>(static_cast<IServiceEleve *>(this)));
        InstallerExtension(
            FBase, IServiceRelationRessourceEleveVuz::IID,
            TPtr<IInterface>(static_cast<IServiceRelationRessourceEleveVuz *>(this)));
        InstallerExtension(FBase, IServiceClassePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceClassePatch *>(this)));
    }

private:
    // Pupils and classes share the list: a 7 in Leves blocks pupil 7 and class 7 alike.
    void Lever(uint32_t ANumero) const {
        if (LeverTout || Leves.contains(ANumero)) throw EListError(QStringLiteral("panne"));
    }
    TBaseViVur &FBase;
};

// The marking services on the tables; the rows of Leves raise, every row with LeverTout.
class TFauxServicesNotation : public TObjetInterfacable,
                              public IServiceDevoirPatch,
                              public IServiceRelationPeriodeNotationServicePatch,
                              public IServiceDevoir {
    TAV_INTERFACES(TFauxServicesNotation, TObjetInterfacable, IServiceDevoirPatch,
                   IServiceRelationPeriodeNotationServicePatch, IServiceDevoir)
public:
    explicit TFauxServicesNotation(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    // The numbers are compared without regard to the table: a 4 blocks both the TypeDevoir row 4
    // and the period-service relation 4.
    TCardinalDynArray Leves;
    bool LeverTout = false;

    void ModifierCoefficient(uint32_t ANumero, double ACoefficient) override {
        // Noter must come before the read and the write: it raises for a blocked row, which then
        // keeps its former coefficient.
        Noter(QStringLiteral("ModifierCoefficient"), ANumero, ACoefficient);
        TypeDevoir r = FBase.XrEverer->GetExistant(ANumero);
        r.Coefficient = ACoefficient;
        FBase.XrEverer->ModifierArticleXi(ANumero, r);
    }
    // This and the next two operations differ in the name they note and the field they pass on;
    // Service does the writing for the three.
    void ModifierCoefficientService(uint32_t ANumero, double A) override {
        Noter(QStringLiteral("ModifierCoefficientService"), ANumero, A);
        Service(ANumero, &TypeRelationPeriodeNotationService::CoefficientService, A);
    }
    void ModifierCoefficientNoteHaute(uint32_t ANumero, double A) override {
        Noter(QStringLiteral("ModifierCoefficientNoteHaute"), ANumero, A);
        Service(ANumero, &TypeRelationPeriodeNotationService::CoefficientNoteHaute, A);
    }
    void ModifierCoefficientNoteBasse(uint32_t ANumero, double A) override {
        Noter(QStringLiteral("ModifierCoefficientNoteBasse"), ANumero, A);
        Service(ANumero, &TypeRelationPeriodeNotationService::CoefficientNoteBasse, A);
    }
    // No average is computed; the trace is the whole effect. ANotifier becomes a number on the
    // way: "CalculerMoyenneEtEcartType 4 1" is a call for row 4 with notification.
    void CalculerMoyenneEtEcartType(uint32_t ANumero, bool ANotifier) override {
        Noter(QStringLiteral("CalculerMoyenneEtEcartType"), ANumero, ANotifier);
    }
    void ModifierService(uint32_t, uint32_t, bool) override {}
    // The scale is converted to double for the trace, but stored in the row as the TypeNote
    // received.
    void ModifierBareme(uint32_t ANumero, TypeNote ABareme) override {
        Noter(QStringLiteral("ModifierBareme"), ANumero, ABareme);
        TypeDevoir r = FBase.XrEverer->GetExistant(ANumero);
        r.Bareme = ABareme;
        FBase.XrEverer->ModifierArticleXi(ANumero, r);
    }
    // Empty and without trace, so a deletion asked for here leaves the rows in place and goes
    // unnoticed by Appels.
    void Supprimer(const TCardinalDynArray &, bool) override {}

    // IServiceDevoirPatch and IServiceDevoir are separate contracts with their own GUIDs, so both
    // must be registered even though the same object answers.
    void Installer() {
        InstallerExtension(FBase, IServiceDevoirPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceDevoirPatch *>(this)));
        InstallerExtension(
            FBase, IServiceRelationPeriodeNotationServicePatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationPeriodeNotationServicePatch *>(this)));
        InstallerExtension(FBase, IServiceDevoir::IID,
                           TPtr<IInterface>(static_cast<IServiceDevoir *>(this)));
    }

private:
    // Holds both the trace and the failure, in that order, so a blocked call still shows in Appels
    // with the value it tried to set.
    void Noter(const QString &AOperation, uint32_t ANumero, double AValeur) {
        Appels << QStringLiteral("%1 %2 %3").arg(AOperation).arg(ANumero).arg(AValeur);
        if (LeverTout || Leves.contains(ANumero)) throw EListError(QStringLiteral("panne"));
    }
    // Same read, change and write back as Ecrire in TFauxServicesCommuns, but the field type is
    // fixed to TypeCoefficient, so a plain double can be passed and is converted on assignment.
    // The relation must exist.
    void Service(uint32_t ANumero, TypeCoefficient TypeRelationPeriodeNotationService::*AChamp,
                 double AValeur) {
        TypeRelationPeriodeNotationService r =
            FBase.XiRelationPeriodeNotationService->GetExistant(ANumero);
        r.*AChamp = AValeur;
        FBase.XiRelationPeriodeNotationService->ModifierArticleXi(ANumero, r);
    }
    TBaseViVur &FBase;
};
