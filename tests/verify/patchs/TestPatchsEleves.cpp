#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "verify/classes/ServiceEleveSansEffet.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceEleve.h"
#include "verify/contrats/ServiceRelationRessourceEleveVuz.h"

#include "school/classes/Classe.h"
#include "school/classes/Eleve.h"
#include "school/classes/RelationRessourceEleve.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationMatiereEleve.h"
#include "school/etablissement/MaquetteReleve.h"
#include "school/familles/RelationClassePP.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/professeurs/Professeur.h"

#include "data/net/ExceptionsNetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/options/OptionsCommunProduits.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One table's grouped deletion: the rows of Refuses fail inside the result, the others go;
// with every row gone and OOT_ContinuerSiErreur, no result.
template <class I> class TFauxSuppressionTableau : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxSuppressionTableau, TObjetInterfacable, I)
public:
    TFauxSuppressionTableau(TBaseViVur &ABase, TXiClientServeur_ &ATable)
        : TObjetInterfacable(true), FBase(ABase), FTable(ATable) {}
    TCardinalDynArray Demandes, Refuses;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        QList<uint32_t> echecs;
        int32_t succes = 0;
        for (const uint32_t n : ANumeros) {
            Demandes << n;
            if (Refuses.contains(n)) {
                echecs << n;
                continue;
            }
            FTable.SupprimerNumeros(TCardinalDynArray{n});
            ++succes;
        }
        if (echecs.isEmpty() && AOption == OOT_ContinuerSiErreur) return {};
        const TPtr<TResultatTableauEssai> r = Creer<TResultatTableauEssai>(succes, echecs);
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    void Installer() {
        InstallerExtension(FBase, I::IID, TPtr<IInterface>(static_cast<I *>(this)));
    }

private:
    TBaseViVur &FBase;
    TXiClientServeur_ &FTable;
};

// The pupils' service, the relations' destruction, the classes' templates.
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
        Appels << u"ModifierSurModele %1 %2%3%4%5%6"_s.arg(ANumero)
                      .arg(ARestaurer)
                      .arg(ASortie)
                      .arg(ADerniere)
                      .arg(AEntree)
                      .arg(APremiere);
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        FBase.XiEleve->Modifier(ANumero, AEleve);
    }
    void Supprimer(uint32_t ANumero, bool AResponsables, bool AJournal) override {
        Appels << u"Supprimer %1 %2%3"_s.arg(ANumero).arg(AResponsables).arg(AJournal);
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        FBase.XiEleve->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    void ModifierDateSortieEtablissement(uint32_t, const TDateTime &, bool, bool) override {}
    void CreerAvecDates(uint32_t, TypeGenreRessource, uint32_t, const TDateTime &,
                        const TDateTime &, uint32_t &) override {}
    void Modifier(uint32_t, TypeRelationRessourceEleve &) override {}
    void Detruire(uint32_t) override {}
    TPtr<IResultat> DetruireTableau(std::span<const uint32_t> ANumeros,
                                    TypeOptionOperationTableau AOption) override {
        Appels << u"DetruireTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        for (const uint32_t n : ANumeros)
            FBase.XiRelationRessourceEleve->SupprimerNumeros(TCardinalDynArray{n});
        return {};
    }
    void ModifierMaquetteReleve(uint32_t ANumero, uint32_t AMaquette) override {
        Appels << u"ModifierMaquetteReleve %1 %2"_s.arg(ANumero).arg(AMaquette);
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        TypeClasse c = FBase.XiClasse->GetExistant(ANumero);
        c.NumeroMaquetteReleve = AMaquette;
        FBase.XiClasse->ModifierArticleXi(ANumero, c);
    }
    void ModifierDatePublierBrevet(uint32_t ANumero, double ADate) override {
        Appels << u"ModifierDatePublierBrevet %1 %2"_s.arg(ANumero).arg(ADate);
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
    TBaseViVur &FBase;
};

const TypeVersion KVersionRecente{2018};

// NettoyerLesRelationsMatiereEleve [35], on conversion: the pupils' subjects without a
// subject, without a pupil, or of the empty subject go in one grouped deletion whose counts
// make the line; a sound relation stays. Without the service every one counts as not done.
TEST(PatchsEleves, MatieresDesEleves35) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationMatiereEleve &relations = *base->XiRelationMatiereEleve;
    const uint32_t eleve = base->CreerEleve(u"Martin"_s);
    essai.Completer();
    const uint32_t maths = MatiereSaine(*base, u"MATHS"_s);
    int32_t ordre = 0;
    const auto relation = [&](uint32_t AMatiere, uint32_t AEleve) {
        TypeRelationMatiereEleve r{};
        r.NumeroMatiere = AMatiere;
        r.NumeroEleve = AEleve;
        // The pupil's order is a unique key.
        r.Ordre = ++ordre;
        return CreerSansControle(relations, r);
    };
    const uint32_t saine = relation(maths, eleve);
    const uint32_t sansMatiere = relation(0, eleve);
    const uint32_t sansEleve = relation(maths, 0);
    const uint32_t vide = relation(base->XiMatiere->NumeroMatiereVide(), eleve);
    const QString bilan = u"NettoyerLesRelationsMatiereEleve - (%1 corrigées, %2 non corrigées)"_s;

    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, false).isEmpty());
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(0).arg(3)});
    const auto service =
        Creer<TFauxSuppressionTableau<IServiceRelationMatiereElevePatch>>(*base, relations);
    service->Refuses = {vide};
    service->Installer();
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(2).arg(1)});
    EXPECT_EQ(service->Demandes, (TCardinalDynArray{sansMatiere, sansEleve, vide}));
    EXPECT_NE(relations.Get(saine), nullptr);
    // Every row deleted, no result: all of them count as done.
    service->Refuses.clear();
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true), QStringList{bilan.arg(1).arg(0)});
    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true).isEmpty());
}

// CorrigerProfesseursPrincipaux [41], on conversion: the reserved teacher's main-teacher
// relations are deleted; one the deletion leaves counts as not corrected.
TEST(PatchsEleves, ProfesseursPrincipaux41) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationClassePP &relations = *base->XiRelationClassePP;
    const uint32_t reserve = base->XiProfesseur->NumeroProfesseurVide();
    ASSERT_NE(reserve, 0u);
    const uint32_t c1 = base->CreerClasse(u"6A"_s), c2 = base->CreerClasse(u"6B"_s);
    essai.Completer();
    TypeRelationClassePP r1{0, c1, reserve}, r2{0, c2, reserve};
    const uint32_t a = CreerSansControle(relations, r1), b = CreerSansControle(relations, r2);
    const auto service =
        Creer<TFauxSuppressionTableau<IServiceRelationClassePPPatch>>(*base, relations);
    service->Refuses = {b};
    service->Installer();
    EXPECT_EQ(
        MessagesLecture(*base, KVersionRecente, true),
        QStringList{u"Erreurs de profs principaux détectés (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(relations.Get(a), nullptr);
    EXPECT_NE(relations.Get(b), nullptr);
}

// CorrigerMaquettesDesClasses [42], on conversion: a class without report template gets the
// standard one; one whose change raises counts as not corrected.
TEST(PatchsEleves, MaquettesDesClasses42) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const uint32_t standard = base->XiMaquetteReleve->NumeroMaquetteStandard();
    const auto sansMaquette = [&](const QString &ANom) {
        const uint32_t c = base->CreerClasse(ANom);
        TypeClasse r = base->XiClasse->GetExistant(c);
        r.NumeroMaquetteReleve = 0;
        base->XiClasse->ModifierArticleXi(c, r);
        return c;
    };
    const uint32_t a = sansMaquette(u"5A"_s), b = sansMaquette(u"5B"_s);
    const uint32_t saine = base->CreerClasse(u"5C"_s);
    essai.Completer();
    const auto services = Creer<TFauxServicesEleves>(*base);
    services->Leves = {b};
    services->Installer();
    EXPECT_EQ(
        MessagesLecture(*base, KVersionRecente, true),
        QStringList{
            u"Maquettes incorrectes affectées aux classes - (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(base->XiClasse->GetExistant(a).NumeroMaquetteReleve, standard);
    EXPECT_FALSE(
        services->Appels.contains(u"ModifierMaquetteReleve %1 %2"_s.arg(saine).arg(standard)));
}

// CorrigerBlancsDesEleves [43], on conversion with the debug option only: the leading blanks
// of a name and the trailing blanks of a first name go through the pupils' service; a pupil
// with an empty name is deleted after the rewrites; the other blanks stay.
TEST(PatchsEleves, BlancsDesEleves43) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const uint32_t devant = base->CreerEleve(u"  Dupont"_s, u"Léa"_s);
    const uint32_t derriere = base->CreerEleve(u"Durand "_s, u" Paul\t"_s);
    const uint32_t sain = base->CreerEleve(u"Petit"_s, u"Zoé"_s);
    const uint32_t vide = base->CreerEleve(u"X"_s, u"Anne"_s);
    TypeEleve sansNom = base->XiEleve->GetExistant(vide);
    sansNom.Nom.clear();
    base->XiEleve->ModifierArticleXi(vide, sansNom);
    essai.Completer();
    const auto services = Creer<TFauxServicesEleves>(*base);
    services->Installer();
    {
        const TGardeOptionDebug garde(false);
        EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true).isEmpty());
    }
    const TGardeOptionDebug garde(true);
    EXPECT_EQ(MessagesLecture(*base, KVersionRecente, true),
              QStringList{u"Elèves avec des blancs - (3 corrigées, 0 non corrigées)"_s});
    EXPECT_EQ(services->Appels, (QStringList{u"ModifierSurModele %1 10000"_s.arg(devant),
                                             u"ModifierSurModele %1 10000"_s.arg(derriere),
                                             u"Supprimer %1 00"_s.arg(vide)}));
    EXPECT_EQ(base->XiEleve->GetExistant(devant).Nom, u"Dupont"_s);
    EXPECT_EQ(base->XiEleve->GetExistant(derriere).Nom, u"Durand "_s);
    EXPECT_EQ(base->XiEleve->GetExistant(derriere).Prenom, u" Paul"_s);
    EXPECT_EQ(base->XiEleve->GetExistant(sain).Nom, u"Petit"_s);
    EXPECT_EQ(base->XiEleve->Get(vide), nullptr);
}

// CorrigerRelationsRessourceEleveClasse [45], on conversion: class memberships without a
// class, without a pupil or with reversed bounds are reported and destroyed together; a
// membership of another kind with reversed bounds is not this patch's.
TEST(PatchsEleves, RelationsDesClasses45) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    TXiRelationRessourceEleve &relations = *base->XiRelationRessourceEleve;
    const uint32_t eleve = base->CreerEleve(u"Martin"_s);
    const uint32_t classe = base->CreerClasse(u"4A"_s);
    essai.Completer();
    const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AEleve,
                              double ADebut, double AFin) {
        TypeRelationRessourceEleve r{0, AGenre, ARessource, AEleve, ADebut, AFin};
        return CreerSansControle(relations, r);
    };
    const double debut = base->ParametresAnnee->GetPremiereDate() + 10;
    const uint32_t saine = relation(TypeGenreRessource::Classe, classe, eleve, debut, debut + 90);
    relation(TypeGenreRessource::Classe, 0, eleve, debut, debut + 90);
    relation(TypeGenreRessource::Classe, classe, 0, debut, debut + 90);
    relation(TypeGenreRessource::Classe, classe, eleve, debut + 50, debut + 40);
    const auto services = Creer<TFauxServicesEleves>(*base);
    services->Installer();
    // The other checks of a conversion may report on these rows too.
    EXPECT_TRUE(MessagesLecture(*base, KVersionRecente, true)
                    .contains(u"3 RelationsRessourceEleve (classe) incohérentes"_s));
    EXPECT_TRUE(services->Appels.contains(u"DetruireTableau 3 option 1"_s));
    (void)saine;
}

} // namespace
