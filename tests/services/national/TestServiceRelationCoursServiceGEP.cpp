/*
 * Checks what changes when the link between a course and a national service is removed: the
 * correspondence row, the teacher's copied group name, the processed marks, and the national links
 * of classes and groups. Two fakes take the place of the course resource and class services and
 * write the one field the tests look at, while the correspondence, division and group services are
 * the real ones. Most of the work follows one path: CoursDe builds a course with its
 * correspondence, a removal method is called, and the rows are read again.
 */
#include "services/national/ServiceDivisionGEP.h"
#include "services/national/ServiceGroupeGEP.h"
#include "services/national/ServiceRelationCoursServiceGEP.h"
#include "services/national/ServiceRelationGroupeDivisionGEP.h"
#include "services/support/FauxServiceClasse.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ServicesCoursAnnexes.h"

#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/cours/Cours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/RelationCoursServiceGEP.h"
#include "school/enseignements/ServiceGEP.h"
#include "school/etablissement/StructuresGEPEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

using G = TypeGenreRessource;

TAV_FAUX_SERVICE(TBaseRessourcesDeCours, IServiceRessourceCoursDirect)
// The group name of a relation, written on its row.
class TFauxRessourcesDeCours : public TBaseRessourcesDeCours {
    TAV_CLASSE(TFauxRessourcesDeCours, TBaseRessourcesDeCours)
public:
    using TBaseRessourcesDeCours::TBaseRessourcesDeCours;
    // Writes the name only when the set of fields to change contains cccNomGroupeRelation; the
    // three numbers before the name are ignored. The new name replaces the old one, and an empty
    // name clears it.
    void ModifierPrecisionDeRelation(uint32_t ARelation, const TypePrecisionsRelation &APrecisions,
                                     uint32_t, uint32_t, uint32_t,
                                     const QString &ANomGroupe) override {
        if (!APrecisions.Contient(cccNomGroupeRelation)) return;
        TypeRelationCoursRessource r =
            BaseViVur()->XiRelationCoursRessource->GetExistant(ARelation);
        r.NomGroupe = ANomGroupe;
        BaseViVur()->XiRelationCoursRessource->Modifier(ARelation, r);
    }
};

TAV_FAUX_SERVICE(TBaseClassesNationales, IServiceClasse)
// The national division of a class, set on its row.
class TFauxClassesNationales : public TBaseClassesNationales {
    TAV_CLASSE(TFauxClassesNationales, TBaseClassesNationales)
public:
    using TBaseClassesNationales::TBaseClassesNationales;
    // Sets the number alone; the copied name NomDivisionGEP keeps its value and the last argument
    // is ignored.
    void ModifierDivisionGEP(uint32_t AClasse, uint32_t ADivision, bool) override {
        TypeClasse c = BaseViVur()->XiClasse->GetExistant(AClasse);
        c.NumeroDivisionGEP = ADivision;
        BaseViVur()->XiClasse->Modifier(AClasse, c);
    }
};

// A course of the teacher Prof given the national service of the national group LATIN.
struct TEssaiCorrespondances : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TStructuresGEPEssai Gep{*Base};
    TPtr<IServiceRelationCoursServiceGEP> Correspondances;
    uint32_t Prof = 0, Latin = 0, Division = 0, ServiceLatin = 0;

    TEssaiCorrespondances() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationCoursServiceGEP>(&Liste, Base.get());
        Creer<TServiceDivisionGEP>(&Liste, Base.get());
        Creer<TServiceGroupeGEP>(&Liste, Base.get());
        Creer<TFauxRessourcesDeCours>(&Liste, Base.get());
        Creer<TFauxClassesNationales>(&Liste, Base.get());
        Correspondances = Liste.GetService<IServiceRelationCoursServiceGEP>();
        Prof = Professeur(u"DUPONT"_s);
        Latin = Gep.Groupe(u"LATIN"_s);
        Division = Gep.Division(u"3A"_s);
        TypeServiceGEP s{};
        s.SetGenreGroupe(EstUnGroupeGEP);
        s.NumeroGroupe = Latin;
        s.NumeroMatiere = Gep.Matiere(u"LATIN"_s);
        s.NumeroModalite = Gep.Modalite(u"CG"_s);
        s.NumeroEtablissement = Gep.Etablissement();
        // Marked processed from the start, so that SeulUnCoursNormal can see the mark fall to
        // false for a normal course and stay true for a replacement.
        s.Traite = true;
        ServiceLatin = Base->XiServiceGEP->Creer(s);
    }
    // The service pointer and the list's content go while the list is still attached to Base,
    // which outlives this struct's members.
    ~TEssaiCorrespondances() override {
        Correspondances.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Creates a course with one relation row per teacher, each carrying the same group name, then
    // ties the course to ServiceLatin. With two teachers and LATIN it gives two rows named LATIN
    // and one correspondence.
    uint32_t CoursDe(std::initializer_list<uint32_t> AProfs, const QString &ANomGroupe,
                     TypeStatutCours AStatut = EnseignementNormal) {
        TypeCours c;
        // Defaults are loaded first and the fields that matter are set over them; in the other
        // order they could be overwritten.
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.StatutCours = AStatut;
        const uint32_t cours = Base->XiCours->Creer(c);
        for (const uint32_t p : AProfs) {
            TypeRelationCoursRessource r;
            Base->XiRelationCoursRessource->ValeursParDefautDe(r);
            r.NumeroCours = cours;
            r.GenreRessource = G::Professeur;
            r.NumeroRessource = p;
            r.DomaineRelation = DomainePlein;
            r.NomGroupe = ANomGroupe;
            Base->XiRelationCoursRessource->Creer(r);
        }
        Correspondances->Creer(cours, ServiceLatin);
        return cours;
    }
    // One entry per teacher row, empty names included, so its length also tells how many teachers
    // the course has.
    QStringList NomsDesProfs(uint32_t ACours) const {
        QStringList r;
        for (const uint32_t n :
             Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(ACours, G::Professeur))
            r.append(Base->XiRelationCoursRessource->GetExistant(n).NomGroupe);
        return r;
    }
    bool ACorrespondance(uint32_t ACours) const {
        return !Base->XiRelationCoursServiceGEP->RelationsDeCours(ACours).isEmpty();
    }
};

} // namespace

// The only teacher's group name goes with the correspondence when it names the service's
// national group; with two teachers, or another name, the names stay.
TEST_F(TEssaiCorrespondances, NomDeGroupeDuProfesseurUnique) {
    const uint32_t autre = Professeur(u"MARTIN"_s);
    struct Cas {
        const char *nom;
        std::initializer_list<uint32_t> profs;
        QString nomGroupe;
        QStringList attendu;
    };
    // {QString()} is a list of one empty name, not an empty list: the teacher stays on the course
    // and only his group name is cleared.
    const Cas cas[] = {
        {"seul, nommé du groupe", {Prof}, u"LATIN"_s, {QString()}},
        {"seul, autre nom", {Prof}, u"GREC"_s, {u"GREC"_s}},
        {"deux professeurs", {Prof, autre}, u"LATIN"_s, {u"LATIN"_s, u"LATIN"_s}},
    };
    for (const Cas &c : cas) {
        const uint32_t cours = CoursDe(c.profs, c.nomGroupe);
        Correspondances->Supprimer(Base->XiRelationCoursServiceGEP->RelationsDeCours(cours)[0]);
        EXPECT_FALSE(ACorrespondance(cours)) << c.nom;
        EXPECT_EQ(NomsDesProfs(cours), c.attendu) << c.nom;
    }
    EXPECT_THROW(Correspondances->Supprimer(0), EExceptionArticleInexistant);
}

// Only a normal course loses its correspondences, its national service then marked not
// processed.
TEST_F(TEssaiCorrespondances, SeulUnCoursNormal) {
    // Both courses share ServiceLatin, so the replacement is tried first, while the mark is still
    // true; after the normal course the mark has fallen and would prove nothing.
    const uint32_t remplacement = CoursDe({Prof}, u"LATIN"_s, EnseignementRemplacement);
    Correspondances->EnleverCorrespondancesCoursNumero(remplacement);
    EXPECT_TRUE(ACorrespondance(remplacement));
    EXPECT_TRUE(Base->XiServiceGEP->GetExistant(ServiceLatin).Traite);
    const uint32_t normal = CoursDe({Prof}, u"LATIN"_s);
    Correspondances->EnleverCorrespondancesCoursNumero(normal);
    EXPECT_FALSE(ACorrespondance(normal));
    EXPECT_FALSE(Base->XiServiceGEP->GetExistant(ServiceLatin).Traite);
    // Prof is the only teacher and LATIN is the national group's name, so his group name goes here
    // as well.
    EXPECT_EQ(NomsDesProfs(normal), QStringList{QString()});
}

// A teacher's courses all lose their correspondences, no national link touched; a class
// that a second group holds keeps its national division.
TEST_F(TEssaiCorrespondances, CorrespondancesDUneRessource) {
    const uint32_t c1 = CoursDe({Prof}, QString()), c2 = CoursDe({Prof}, QString());
    Correspondances->SupprimerCorrespondancesRessource(G::Professeur, Prof, 0);
    EXPECT_FALSE(ACorrespondance(c1));
    EXPECT_FALSE(ACorrespondance(c2));

    TypeClasse c = Base->XiClasse->GetExistant(Classe);
    c.NumeroDivisionGEP = Division;
    Base->XiClasse->Modifier(Classe, c);
    // Both groups get the class as a component; when GA is given as the group, GB is the second
    // holder that keeps the division in place.
    const uint32_t g1 = NouveauGroupe(u"GA"_s, {}), g2 = NouveauGroupe(u"GB"_s, {});
    for (const uint32_t g : {g1, g2})
        Base->XiRelationGroupeComposante->Creer(
            TypeRelationGroupeComposante{0, g, Classe, G::Classe});
    Correspondances->SupprimerCorrespondancesRessource(G::Classe, Classe, g1);
    EXPECT_EQ(Base->XiClasse->GetExistant(Classe).NumeroDivisionGEP, Division);
    // With 0 in place of a group, the same call takes the division off the class.
    Correspondances->SupprimerCorrespondancesRessource(G::Classe, Classe, 0);
    EXPECT_EQ(Base->XiClasse->GetExistant(Classe).NumeroDivisionGEP, 0u);
}

// A group in correspondence is released and its national group marked not processed.
TEST_F(TEssaiCorrespondances, GroupeRelache) {
    TypeGroupe g = Base->XiGroupe->GetExistant(Groupe);
    g.NumeroGroupeGEP = Latin;
    g.NomGroupeGEP = u"LATIN"_s;
    Base->XiGroupe->Modifier(Groupe, g);
    // The mark is set to true by hand, since otherwise the last check could pass without the
    // service doing anything.
    TypeGroupeGEP n = Base->XiGroupeGEP->GetExistant(Latin);
    n.Traite = true;
    Base->XiGroupeGEP->Modifier(Latin, n);
    Correspondances->SupprimerCorrespondancesRessource(G::Groupe, Groupe, 0);
    // Read again because g is still the copy made before the call.
    g = Base->XiGroupe->GetExistant(Groupe);
    EXPECT_EQ(g.NumeroGroupeGEP, 0u);
    EXPECT_TRUE(g.NomGroupeGEP.isEmpty());
    EXPECT_FALSE(Base->XiGroupeGEP->GetExistant(Latin).Traite);
}
