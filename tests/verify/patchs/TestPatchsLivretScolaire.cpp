#include "verify/patchs/FauxServicesPatchs.h"

#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/enseignements/CorrespondanceLivretScolaire.h"
#include "school/enseignements/EnseignementLivretScolaire.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/OrigineCreationFiliere.h"
#include "school/requetes/RequetesEleve.h"
#include "school/suivi/InfosLivretScolaireEleve.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The report book's services on their tables, each call noted; with Lever every call raises.
class TFauxServicesLivret : public TObjetInterfacable,
                            public IServiceCorrespondanceLivretScolairePatch,
                            public IServiceEnseignementLivretScolairePatch,
                            public IServiceMetaMatiereLivretScolairePatch,
                            public IServiceMatiereAPPatch {
    TAV_INTERFACES(TFauxServicesLivret, TObjetInterfacable,
                   IServiceCorrespondanceLivretScolairePatch,
                   IServiceEnseignementLivretScolairePatch, IServiceMetaMatiereLivretScolairePatch,
                   IServiceMatiereAPPatch)
public:
    explicit TFauxServicesLivret(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Lever = false;
    // What ChercherOuCreerAP answers.
    uint32_t AP = 0;

    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        Noter(u"SupprimerCorrespondances %1"_s.arg(ANumeros.size()));
        FBase.XiCorrespondanceLivretScolaire->SupprimerNumeros(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }
    void ModifierGenreEnseignement(uint32_t ANumero, TypeGenreEnseignement AGenre) override {
        Noter(u"ModifierGenreEnseignement %1"_s.arg(ANumero));
        TypeCorrespondanceLivretScolaire r =
            FBase.XiCorrespondanceLivretScolaire->GetExistant(ANumero);
        r.GenreEnseignement = AGenre;
        FBase.XiCorrespondanceLivretScolaire->ModifierArticleXi(ANumero, r);
    }
    // The new kind is written but not noted, so a test has to read it from the row.
    void DeplacerVersGenreEnseignementEtRangAffichage(uint32_t ANumero,
                                                      TypeGenreEnseignement AGenre,
                                                      int32_t ARang) override {
        Noter(u"Deplacer %1 %2"_s.arg(ANumero).arg(ARang));
        TypeEnseignementLivretScolaire r = FBase.XiEnseignementLivretScolaire->GetExistant(ANumero);
        r.GenreEnseignement = AGenre;
        r.RangAffichage = ARang;
        FBase.XiEnseignementLivretScolaire->ModifierArticleXi(ANumero, r);
    }
    void Supprimer(uint32_t ANumero) override {
        Noter(u"SupprimerEnseignement %1"_s.arg(ANumero));
        FBase.XiEnseignementLivretScolaire->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void ChercherOuCreerAP(uint32_t &ANumero) override {
        Noter(u"ChercherOuCreerAP"_s);
        ANumero = AP;
    }
    // AForcer is noted and has no effect on the write, so the trailing digit in Appels is the only
    // trace of it.
    void Modifier(uint32_t ANumero, const TypeMetaMatiere &AMeta, bool AForcer) override {
        Noter(u"ModifierMetaMatiere %1 %2"_s.arg(ANumero).arg(AForcer));
        FBase.XiMetaMatiere->ModifierArticleXi(ANumero, AMeta);
    }
    // The two language-flag operations only leave a note and change no row, so their effect can be
    // checked in Appels alone.
    void ModifierEstLVE(uint32_t ANumero, bool AEstLVE) override {
        Noter(u"ModifierEstLVE %1 %2"_s.arg(ANumero).arg(AEstLVE));
    }
    TPtr<IResultat> ModifierEstLVETableau(std::span<const uint32_t> ANumeros, bool AEstLVE,
                                          TypeOptionOperationTableau) override {
        Noter(u"ModifierEstLVETableau %1 %2"_s.arg(ANumeros.size()).arg(AEstLVE));
        return {};
    }
    // Sets the meta-subject along with the flag, taking the number from AP. A test must give AP
    // before the reading, since a subject handled with AP at 0 would lose its meta-subject.
    void ModifierAP(uint32_t ANumero, bool AAP) override {
        Noter(u"ModifierAP %1"_s.arg(ANumero));
        TypeMatiere m = FBase.XiMatiere->GetExistant(ANumero);
        m.AP = AAP;
        m.NumeroMetaMatiere = AP;
        FBase.XiMatiere->ModifierArticleXi(ANumero, m);
    }
    // Four interfaces on one object, each registered under its own IID through the cast that
    // selects it. An interface left out here would get none of the patches' calls.
    void Installer() {
        InstallerExtension(
            FBase, IServiceCorrespondanceLivretScolairePatch::IID,
            TPtr<IInterface>(static_cast<IServiceCorrespondanceLivretScolairePatch *>(this)));
        InstallerExtension(
            FBase, IServiceEnseignementLivretScolairePatch::IID,
            TPtr<IInterface>(static_cast<IServiceEnseignementLivretScolairePatch *>(this)));
        InstallerExtension(
            FBase, IServiceMetaMatiereLivretScolairePatch::IID,
            TPtr<IInterface>(static_cast<IServiceMetaMatiereLivretScolairePatch *>(this)));
        InstallerExtension(FBase, IServiceMatiereAPPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceMatiereAPPatch *>(this)));
    }

private:
    // Every operation calls this first, before reading or writing a row. With Lever on, the
    // attempt is therefore noted and the tables stay as they were.
    void Noter(const QString &AAppel) {
        Appels << AAppel;
        if (Lever) throw EListError(u"refusé"_s);
    }
    TBaseViVur &FBase;
};

// The pupils' report-book information, deleted at once.
class TFauxInfosLivret : public TObjetInterfacable, public IServiceInfosLivretScolaireElevePatch {
    // This interface and one of those of TFauxServicesLivret declare a SupprimerTableau with the
    // same signature. In a joint class a single override would serve both and could not tell which
    // table the numbers belong to.
    TAV_INTERFACES(TFauxInfosLivret, TObjetInterfacable, IServiceInfosLivretScolaireElevePatch)
public:
    explicit TFauxInfosLivret(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau) override {
        FBase.XiInfosLivretScolaireEleve->SupprimerNumeros(
            TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }

private:
    TBaseViVur &FBase;
};

// Base, Services and Infos are initialised from the members above them, so their order has to be
// kept.
struct TLivretEssai {
    TBasePatchsEssai Essai;
    TBaseViVur &Base = *Essai.Base;
    TPtr<TFauxServicesLivret> Services = Creer<TFauxServicesLivret>(Base);
    TPtr<TFauxInfosLivret> Infos = Creer<TFauxInfosLivret>(Base);

    TLivretEssai() {
        Services->Installer();
        InstallerExtension(
            Base, IServiceInfosLivretScolaireElevePatch::IID,
            TPtr<IInterface>(static_cast<IServiceInfosLivretScolaireElevePatch *>(Infos.get())));
    }
    // A new pupil, in a class of its own over the whole year unless told.
    uint32_t Eleve(const QString &ANom, bool AEnClasse = true) {
        TBaseEcoleEssai &b = *Essai.Base;
        const uint32_t e = b.CreerEleve(ANom);
        if (AEnClasse) {
            // The relation runs from the first to the last date of the test year. The class is
            // named after the pupil, CANNE for ANNE, so pupils do not share one.
            TypeRelationRessourceEleve r;
            b.XiRelationRessourceEleve->ValeursParDefautDe(r);
            r.GenreRessource = TypeGenreRessource::Classe;
            r.NumeroRessource = b.CreerClasse(u"C"_s + ANom);
            r.NumeroEleve = e;
            r.DateDebut = TBasePatchsEssai::KPremiereDate;
            r.DateFin = TBasePatchsEssai::KDerniereDate;
            b.XiRelationRessourceEleve->Creer(r);
        }
        Essai.Completer();
        return e;
    }
    // A predefined origin already in the base is overwritten in place and its number returned, so
    // there is no second row of that origin; fields not given here go back to their defaults. A
    // user meta-subject is created anew at each call.
    uint32_t Meta(const QString &ALibelle, const QString &ACodeBCN,
                  TypeOrigineCreationMetaMatiere AOrigine = OCMM_Utilisateur) {
        TypeMetaMatiere m;
        Base.XiMetaMatiere->ValeursParDefautDe(m);
        m.Libelle = ALibelle;
        m.CodeBCN = ACodeBCN;
        m.OrigineCreation = AOrigine;
        if (AOrigine != OCMM_Utilisateur)
            if (const uint32_t n = Base.XiMetaMatiere->NumeroDeOrigineCreation(AOrigine)) {
                Base.XiMetaMatiere->ModifierArticleXi(n, m);
                return n;
            }
        return CreerSansControle(*Base.XiMetaMatiere, m);
    }
    uint32_t Filiere(TypeOrigineCreationFiliere AOrigine) {
        // A predefined stream is taken from the base when present; otherwise its kind and short
        // label are derived from its origin.
        if (const uint32_t n = Base.XiFiliere->NumeroFiliereDOrigine(AOrigine)) return n;
        TypeFiliere f{};
        f.OrigineCreation = AOrigine;
        f.Genre = GenreFilierePredefinie(AOrigine);
        f.LibelleCourt = LibellesFilieresPredefinies(AOrigine);
        return CreerSansControle(*Base.XiFiliere, f);
    }
    uint32_t Enseignement(uint32_t AFiliere, uint32_t AMeta, TypeGenreEnseignement AGenre) {
        TypeEnseignementLivretScolaire e;
        Base.XiEnseignementLivretScolaire->ValeursParDefautDe(e);
        e.NumeroFiliere = AFiliere;
        e.NumeroMetaMatiere = AMeta;
        e.GenreEnseignement = AGenre;
        return CreerSansControle(*Base.XiEnseignementLivretScolaire, e);
    }
    // With APere, the service becomes a sub-service, tied to its parent by the parent's Ident and
    // not by its number. Making one therefore also turns the other into a parent service, which is
    // what [83] looks for. Both kinds take the second subject listed in the base.
    uint32_t Service(uint32_t APere = 0) {
        TypeService s{};
        s.GenreService = GS_Matiere;
        s.NumeroMatiere = Base.XiMatiere->TousLesNumeros().value(1);
        if (APere) {
            s.GenreService = GS_SousMatiere;
            s.IdentServicePere = Base.XiService->GetExistant(APere).Ident;
        }
        return CreerSansControle(*Base.XiService, s);
    }
    // The record is filled by position, and the service and the pupil are both plain numbers:
    // swapped, they would still compile and give a mapping to the wrong rows.
    uint32_t Correspondance(uint32_t AMeta, TypeGenreEnseignement AGenre, uint32_t AService,
                            uint32_t AEleve) {
        return CreerSansControle(
            *Base.XiCorrespondanceLivretScolaire,
            TypeCorrespondanceLivretScolaire{0, AMeta, AGenre, AService, AEleve, 0});
    }
    bool Existe(uint32_t ACorrespondance) const {
        return Base.XiCorrespondanceLivretScolaire->Existe(ACorrespondance);
    }
};

// Used for every reading in these tests, so it has to stay inside the window of each patch they
// check.
const TypeVersion KLectureLivret{25, 0, 1, 0};

// The mappings of a parent service [83] and of a meta-subject without national code [109]
// are deleted; a sub-service's mapping, and one of a coded meta-subject without label, stay.
TEST(PatchsLivretScolaire, CorrespondancesSupprimees83Et109) {
    TLivretEssai l;
    // The coded one has no label and the labelled one has no code, so the outcome shows that the
    // code is what counts.
    const uint32_t code = l.Meta(QString(), u"030100"_s), sansCode = l.Meta(u"ANGLAIS"_s, {});
    const uint32_t eleve = l.Eleve(u"ANNE"_s);
    const uint32_t pere = l.Service(), fils = l.Service(pere), seul = l.Service();
    // Confirms that the parent link was made; otherwise the mapping of pere would have no reason
    // to go and the failure would seem to come from the patch.
    ASSERT_FALSE(l.Base.XiService->SousServices(pere).IsEmpty());
    // Each doomed mapping has one fault only. duPere has a coded meta-subject, so it can go only
    // as a parent's; sansBCN is on a service without sub-services, so it can go only for the
    // missing code.
    const uint32_t duPere = l.Correspondance(code, EnsCommun, pere, eleve);
    const uint32_t duFils = l.Correspondance(code, EnsCommun, fils, eleve);
    const uint32_t sansBCN = l.Correspondance(sansCode, EnsCommun, seul, eleve);
    const uint32_t saine = l.Correspondance(code, EnsCommun, seul, eleve);

    MessagesLecture(l.Base, KLectureLivret, false);
    EXPECT_FALSE(l.Existe(duPere));
    EXPECT_FALSE(l.Existe(sansBCN));
    EXPECT_TRUE(l.Existe(duFils));
    EXPECT_TRUE(l.Existe(saine));
    // Two calls of one mapping each: the two patches delete separately.
    EXPECT_EQ(l.Services->Appels.count(u"SupprimerCorrespondances 1"_s), 2);

    // A deletion that raises is dropped without a word, and the mapping stays (the bare
    // services of this fixture have their own checks' reports).
    const uint32_t encore = l.Correspondance(sansCode, EnsSpecifique, seul, eleve);
    l.Services->Lever = true;
    const QStringList messages = MessagesLecture(l.Base, KLectureLivret, false);
    // Comparing the sizes requires every message to be of this kind without fixing how many there
    // are; an empty list passes too.
    EXPECT_TRUE(messages.filter(u"CORRIGER UNITAIRE : TVerificateurService"_s).size() ==
                messages.size())
        << messages.join(u'\n').toStdString();
    EXPECT_TRUE(l.Existe(encore));
}

// The teachings [95] and [96]: history-geography of the scientific final year becomes a
// specific teaching at rank 3; design and arts of the technological streams loses its common
// teaching, whose mappings move over unless the pupil already has the specific one.
TEST(PatchsLivretScolaire, EnseignementsDesFilieres95Et96) {
    TLivretEssai l;
    const uint32_t histoire =
        l.Meta(u"HISTOIRE-GÉOGRAPHIE"_s, u"04"_s, OCMM_Pre_HistoireGeographie);
    const uint32_t terS = l.Filiere(OCF_Pre_Lycee_TerS);
    const uint32_t option = l.Enseignement(terS, histoire, EnsFacultatif);
    const uint32_t design = l.Meta(u"DESIGN ET ARTS APPLIQUÉS"_s, u"07"_s);
    const uint32_t std2a = l.Filiere(OCF_Pre_Lycee_1ereSTD2A);
    const uint32_t commun = l.Enseignement(std2a, design, EnsCommun);
    l.Enseignement(std2a, design, EnsSpecifique);
    // ANNE has only the common mapping, while BRUNO has both kinds for the same service.
    const uint32_t eleves[] = {l.Eleve(u"ANNE"_s), l.Eleve(u"BRUNO"_s)};
    const uint32_t s = l.Service();
    const uint32_t deplacee = l.Correspondance(design, EnsCommun, s, eleves[0]);
    const uint32_t gardee = l.Correspondance(design, EnsCommun, s, eleves[1]);
    l.Correspondance(design, EnsSpecifique, s, eleves[1]);

    MessagesLecture(l.Base, KLectureLivret, false);
    const TypeEnseignementLivretScolaire &o =
        l.Base.XiEnseignementLivretScolaire->GetExistant(option);
    EXPECT_EQ(o.GenreEnseignement, EnsSpecifique);
    EXPECT_EQ(o.RangAffichage, 3);
    // ANNE's mapping changes kind. BRUNO's stays common: moved, it would repeat the specific one
    // he already has for the same meta-subject and service.
    EXPECT_EQ(l.Base.XiCorrespondanceLivretScolaire->GetExistant(deplacee).GenreEnseignement,
              EnsSpecifique);
    EXPECT_EQ(l.Base.XiCorrespondanceLivretScolaire->GetExistant(gardee).GenreEnseignement,
              EnsCommun);
    // The common teaching goes even though a mapping of the common kind, BRUNO's, remains.
    EXPECT_FALSE(l.Base.XiEnseignementLivretScolaire->Existe(commun));
}

// Report-book information of a pupil of no class this year goes [90]; a pupil in a class
// keeps it.
TEST(PatchsLivretScolaire, InfosDesElevesSansClasse90) {
    TLivretEssai l;
    const uint32_t enClasse = l.Eleve(u"ANNE"_s), sansClasse = l.Eleve(u"SEUL"_s, false);
    // Makes sure the class lookup works for ANNE, so that what happens to her information depends
    // on the patch and not on a faulty setup.
    ASSERT_NE(l.Base.RequetesEleve->ClasseDeEleveSurAnnee(enClasse), 0u);
    const auto infos = [&](uint32_t AEleve) {
        TypeInfosLivretScolaireEleve i{};
        i.NumeroEleve = AEleve;
        return CreerSansControle(*l.Base.XiInfosLivretScolaireEleve, i);
    };
    const uint32_t garde = infos(enClasse), part = infos(sansClasse);
    MessagesLecture(l.Base, KLectureLivret, false);
    EXPECT_TRUE(l.Base.XiInfosLivretScolaireEleve->Existe(garde));
    EXPECT_FALSE(l.Base.XiInfosLivretScolaireEleve->Existe(part));
}

// The meta-subjects: AP subjects join the AP meta-subject, counted [118]; the civic long
// labels are forced [108]; the DNL sections lose their language flag [150]; LV3 and LV4 get
// it [151].
TEST(PatchsLivretScolaire, MetaMatieres108Et118Et150Et151) {
    TLivretEssai l;
    // Set before the reading, as the patch asks the service for this number while it runs.
    l.Services->AP = l.Meta(u"AP"_s, u"AP"_s);
    const uint32_t civique = l.Meta(u"EMC"_s, u"05"_s, OCMM_Pre_EducationCivique);
    const uint32_t dnl = l.Meta(u"DNL SECTIONS EUROPEENNES OU DE LANGUES ORIENTALES"_s, u"06"_s);
    const uint32_t lv3 = l.Meta(u"LV3"_s, u"08"_s);
    // One record serves for several subjects, so each use has to set again what differs. APFR
    // points at the civic meta-subject and is wrong; APMA already points at AP, so the expected
    // count is 1.
    TypeMatiere m;
    l.Base.XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"APFR"_s;
    m.AP = true;
    m.NumeroMetaMatiere = civique;
    const uint32_t ap = CreerSansControle(*l.Base.XiMatiere, m);
    m.Code = m.Libelle = u"APMA"_s;
    m.NumeroMetaMatiere = l.Services->AP;
    CreerSansControle(*l.Base.XiMatiere, m);

    const QStringList messages = MessagesLecture(l.Base, KLectureLivret, true);
    EXPECT_TRUE(messages.contains(
        u"Correction matières AP avec méta-matière invalide - (1 corrigées, 0 non corrigées)"_s))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(l.Base.XiMatiere->GetExistant(ap).NumeroMetaMatiere, l.Services->AP);
    EXPECT_EQ(l.Base.XiMetaMatiere->GetExistant(civique).LibelleLong,
              u"ENSEIGNEMENT MORAL ET CIVIQUE"_s);
    const QStringList &appels = l.Services->Appels;
    // The last digits are arguments: 1 for forced, 0 for the language flag taken off, then one
    // meta-subject in the array and 1 for the flag put on. The array holds one number because LV3
    // is the only such meta-subject created here.
    EXPECT_TRUE(appels.contains(u"ModifierMetaMatiere %1 1"_s.arg(civique)));
    EXPECT_TRUE(appels.contains(u"ModifierEstLVE %1 0"_s.arg(dnl)));
    EXPECT_TRUE(appels.contains(u"ModifierEstLVETableau 1 1"_s)) << lv3;

    // When the AP meta-subject can be neither found nor made, nothing changes or is written.
    l.Services->AP = 0;
    m.Code = m.Libelle = u"APHG"_s;
    m.NumeroMetaMatiere = civique;
    const uint32_t orpheline = CreerSansControle(*l.Base.XiMatiere, m);
    // The heading is missing altogether, so the case is not even reported as not corrected, and
    // the subject keeps its civic meta-subject instead of falling to 0.
    EXPECT_FALSE(MessagesLecture(l.Base, KLectureLivret, true)
                     .join(u'\n')
                     .contains(u"Correction matières AP"_s));
    EXPECT_EQ(l.Base.XiMatiere->GetExistant(orpheline).NumeroMetaMatiere, civique);
}

} // namespace
