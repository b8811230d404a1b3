#include "services/cours/ServiceParenteCoursDirect.h"

#include "services/contrats/ServicePlacementCoursDirect.h"
#include "services/cours/ServiceCoursDirect.h"
#include "services/cours/ServiceSaisiePrecision.h"
#include "services/socle/ProxyServiceLocal.h"
#include "services/socle/RefusServices.h"

#include "verify/contrats/ServiceDisponibilite.h"

#include "calc/analyse/AnalyseurSuperposition.h"
#include "calc/contrats/AgencementsFilsVolatiles.h"
#include "calc/contrats/ServiceCours.h"

#include "school/base/BaseViVur.h"
#include "school/classes/Materiel.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationGroupeComposante.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/occupation/Disponibilite.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/parametres/ParametresGrille.h"
#include "school/requetes/RequetesAlternance.h"
#include "school/requetes/RequetesDomaines.h"
#include "school/requetes/RequetesServiceGEP.h"

#include "data/base/ServicesBase.h"

#include "core/socle/ChaineRessource.h"

#include <QSet>

#include <limits>

TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DeuxCoursMinimum,
              "Deux cours au minimum sont nécessaires")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_NormauxSimples,
              "Seuls les cours normaux simples peuvent être alignés")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasFils, "Ne doit être appelé que sur un cours fils")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasPere, "Ne doit être appelé que sur un cours père")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PasSimple,
              "Ne doit être appelé que sur un cours simple")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DomainePereRefuse,
              "Modification de domaine refusée pour le père")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PereIndivisible,
              "Ce père ne peut pas se diviser en cours simples, refus ")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_PereInvalide, "père de cours invalide")
TAV_RESSOURCE(ServiceParenteCoursDirect, RS_DuplicationIndisponible,
              "La duplication d'une séance n'est pas disponible")

namespace {

QString TexteParente(const TChaineRessource &ARessource) {
    return ChargerChaineRessourceTraduite(ARessource);
}

bool EstPlaceParente(TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; }

// "[ 3, 12, ]": each code as its number, as the refusal texts of the course services show.
QString CodesEnTexte(const TypeRefus &ACodes) {
    QString r = QStringLiteral("[ ");
    for (int c = CODE_REFUS_OK; c <= CODE_REFUS_NON_IMPLEMENTE; ++c)
        if (ACodes.Contient(TypeCodeRefus(c))) r += QString::number(c) + QStringLiteral(", ");
    return r + QLatin1Char(']');
}

const TypeChoixSemaine QuinzaineS1Seule{S1};
const TypeChoixSemaine QuinzaineS2Seule{S2};
const TypeChoixSemaine DeuxQuinzainesAlignees{S1, S2};

// The week kind the lessons make together, fed one lesson at a time.
class TCombinaisonPeriodes {
public:
    void Ajouter(TypeGenrePeriode APeriode, const TypeChoixSemaine &AChoix) {
        using P = TypeGenrePeriode;
        const auto refuser = [] {
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementFrequencesIncompatibles);
        };
        if (FQuinzaines.EstVide()) {
            FPeriode = APeriode;
            FDeuxQuinzaines = APeriode == P::SemaineQ && AChoix == DeuxQuinzainesAlignees;
        } else
            switch (APeriode) {
            case P::SemaineA:
            case P::SemaineB: {
                const P autre = APeriode == P::SemaineA ? P::SemaineB : P::SemaineA;
                if (FPeriode == autre)
                    FPeriode = P::SemaineAB;
                else if (FPeriode == P::SemaineQ)
                    refuser();
                break;
            }
            case P::SemaineAB:
                if (FDeuxQuinzaines) refuser();
                FPeriode = P::SemaineAB;
                break;
            case P::SemaineQ:
                if (FPeriode == P::SemaineAB) {
                    if (AChoix == DeuxQuinzainesAlignees) refuser();
                } else if (FPeriode == P::SemaineQ) {
                    if ((FQuinzaines == QuinzaineS1Seule && AChoix == QuinzaineS2Seule) ||
                        (FQuinzaines == QuinzaineS2Seule && AChoix == QuinzaineS1Seule)) {
                        FPeriode = P::SemaineAB;
                        FQuinzaines = DeuxQuinzainesAlignees;
                    } else if (AChoix == DeuxQuinzainesAlignees) {
                        FDeuxQuinzaines = true;
                        if (FQuinzaines != DeuxQuinzainesAlignees) refuser();
                    } else if (FQuinzaines == DeuxQuinzainesAlignees)
                        refuser();
                } else
                    refuser();
                break;
            }
        FQuinzaines = FQuinzaines + AChoix;
    }
    TypeGenrePeriode Periode() const { return FPeriode; }
    const TypeChoixSemaine &Quinzaines() const { return FQuinzaines; }

private:
    TypeGenrePeriode FPeriode = TypeGenrePeriode::SemaineQ;
    TypeChoixSemaine FQuinzaines;
    bool FDeuxQuinzaines = false;
};

} // namespace

ERefusAlignementCours RefusAlignement(TypeRefusAlignementCours ARefus) {
    return ERefusAlignementCours(
        TInfoTypeDe<TypeRefusAlignementCours>::Info()->NomsValeurs.value(int(ARefus)),
        uint8_t(ARefus));
}

TypeRefusAlignementCours ValeurRefusAlignement(const ERefusAlignementCours &AErreur) {
    return AErreur.Refus < TInfoTypeDe<TypeRefusAlignementCours>::Info()->NomsValeurs.size()
               ? TypeRefusAlignementCours(AErreur.Refus)
               : TypeRefusAlignementCours::cAlignementErreurInattendue;
}

// The user's course operation, declared for the guard's life.
class TServiceParenteCoursDirect::TOperation {
public:
    TOperation(const TBaseViVur &ABase, TypeOperationCours AOperation)
        : FCours(DonnerService<IServiceCoursDirect>(ABase)), FOperation(AOperation) {
        FCours->NotifierDebutOperation(AOperation, TypeIndividuAuteur(), FPrimaire);
    }
    TOperation(const TOperation &) = delete;
    TOperation &operator=(const TOperation &) = delete;
    ~TOperation() { FCours->NotifierFinOperation(FOperation, FPrimaire); }

private:
    TPtr<IServiceCoursDirect> FCours;
    TypeOperationCours FOperation;
    bool FPrimaire = false;
};

// Compaction held for the guard's life: the courses split or merged meanwhile are compacted
// once, when the outermost hold goes.
class TServiceParenteCoursDirect::TCompactageVerrouille {
public:
    explicit TCompactageVerrouille(const TBaseViVur &ABase)
        : FCours(DonnerService<IServiceCoursDirect>(ABase)) {
        FCours->VerrouillerCompactage(+1, {});
    }
    TCompactageVerrouille(const TCompactageVerrouille &) = delete;
    TCompactageVerrouille &operator=(const TCompactageVerrouille &) = delete;
    ~TCompactageVerrouille() { FCours->VerrouillerCompactage(-1, {}); }

private:
    TPtr<IServiceCoursDirect> FCours;
};

void TServiceParenteCoursDirect::DefinirProxies() {
    AjouterProxy(::Creer<TProxyServiceLocal>(IServiceParenteCoursDirect::IID));
}

TypeCours TServiceParenteCoursDirect::LirePereDe(const TypeCours &AFils) const {
    TXiCours &cours = *BaseViVur()->XiCours;
    TypeCours pere;
    if (!TrouverCours(AFils.NumeroCoursPere, pere) || pere.Parente != CoursPere)
        throw EReferenceInvalide(&cours, AFils.NumeroCoursPere,
                                 TexteParente(ServiceParenteCoursDirect_RS_PereInvalide));
    return pere;
}

// --- lessons ---

uint32_t TServiceParenteCoursDirect::DupliquerFils(const TypeDateEffet &, uint32_t ANumeroCoursFils,
                                                   const TypeDomaine &) {
    // The search of a free spot inside the father's span is not available yet: refuse
    // rather than answer "no free spot".
    LireCoursExistant(ANumeroCoursFils);
    throw EOperationNonApplicable(
        TexteParente(ServiceParenteCoursDirect_RS_DuplicationIndisponible));
}

TypeRefus TServiceParenteCoursDirect::AncrerSeancesPere(uint32_t ANumeroCours, bool AAncrer) {
    TBaseViVur &b = *BaseViVur();
    TypeCours c;
    if (!TrouverCours(ANumeroCours, c)) throw EReferenceInvalide(b.XiCours, ANumeroCours, {});
    if (c.Parente != CoursPere) return TypeRefus{CODE_REFUS_COURS_NON_PERE};
    if (!AAncrer && AccesAgencementsFilsVolatiles(b)->NbAgencementsPossiblesPourCoursNumero(
                        TypeDateEffet(), ANumeroCours) < 0)
        return TypeRefus{CODE_REFUS_TROP_AGENCEMENTS};
    if (c.CoursFilsVolatiles == !AAncrer) return {};
    c.CoursFilsVolatiles = !AAncrer;
    TGardeTransaction garde(OuvrirTransaction(false));
    DoModifierCours(ANumeroCours, c);
    garde.Valider();
    return {};
}

TypeRefusMultiple TServiceParenteCoursDirect::CoursPeresEnSimples(
    const TypeDateEffet &, std::span<const uint32_t> AListeCoursPeres, bool, const TypeDomaine &) {
    // Each father is answered, none changed: the conversion is not available yet.
    TypeRefusMultiple refus;
    for (size_t i = 0; i < AListeCoursPeres.size(); ++i) {
        TypeCours c;
        TypeCodeRefus code = CODE_REFUS_NON_IMPLEMENTE;
        if (!TrouverCours(AListeCoursPeres[i], c))
            code = CODE_REFUS_COURS_INEXISTANT;
        else if (c.Parente != CoursPere)
            code = CODE_REFUS_COURS_NON_PERE;
        AjouterRefus(refus, code, uint32_t(i));
    }
    return refus;
}

void TServiceParenteCoursDirect::IsolerSeance(const TypeDateEffet &ADateEffet,
                                              uint32_t ANumeroSeance) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TypeCours seance;
    if (!TrouverCours(ANumeroSeance, seance))
        throw EReferenceInvalide(b.XiCours, ANumeroSeance, {});
    if (seance.Parente != CoursFils)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasFils));
    const uint32_t numeroPere = seance.NumeroCoursPere;
    const TypeCours pere = LirePereDe(seance);
    TCardinalDynArray autres = xcours.CoursFilsDe(numeroPere);
    autres.removeAll(ANumeroSeance);
    autres.removeAll(numeroPere);
    if (autres.isEmpty())
        throw RefusAlignement(TypeRefusAlignementCours::cAlignementCoursFilsUnique);

    const TOperation operation(b, opcFilsEnSimple);
    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    HistoriserStd(numeroPere, ADateEffet);

    seance.Place = xcours.GetPlace(ANumeroSeance);
    seance.Parente = CoursSimple;
    seance.NumeroCoursPere = 0;
    seance.VerrouSouple = pere.VerrouSouple;
    if (!EstPlaceParente(xcours.GetEtat(ANumeroSeance)) &&
        seance.Periode != TypeGenrePeriode::SemaineAB)
        seance.Periode = TypeGenrePeriode::SemaineQ;
    DoModifierCours(ANumeroSeance, seance);

    // A single teacher's group name stays only when it is the national group's.
    const TCardinalDynArray professeurs =
        rcr.RelationsDuCoursDeGenre(ANumeroSeance, TypeGenreRessource::Professeur);
    if (professeurs.size() == 1) {
        TypeRelationCoursRessource r = rcr.GetExistant(professeurs[0]);
        QString national;
        b.RequetesServiceGEP->NomGroupeGEPDeCours(national, ANumeroSeance);
        if (!r.NomGroupe.isEmpty() && (national.isEmpty() || r.NomGroupe != national)) {
            r.NomGroupe.clear();
            DoModifierRelationCoursRessource(professeurs[0], r);
        }
    }

    // The father keeps the weeks its other lessons still take place on.
    TypeDomaine restant;
    for (uint32_t f : autres) restant = restant + xcours.GetDomainePotentiel(f);
    const TypeDomaine perdu = b.RequetesDomaines->DomaineDePeriodesCalendrier(
        seance.DomainePotentiel - restant, seance.NumeroCalendrier);
    if (!perdu.EstVide()) {
        const uint32_t un[] = {numeroPere};
        const TypeRefusMultiple r = DonnerService<IServicePlacementCoursDirect>(b)->ModifierDomaine(
            ADateEffet, un, TypeDomaine(), perdu, seance.NumeroCalendrier,
            cModifDomainePourPereRattrapantFils);
        if (!r.isEmpty())
            throw EEtapeRefusee(TexteParente(ServiceParenteCoursDirect_RS_DomainePereRefuse));
    }

    // A resource the lesson took from the father goes when no other lesson uses it on
    // those weeks; a class part's class likewise, unless another lesson holds a part of it.
    const auto utiliseeParAutres = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                                       TypeDomaine ADomaine) {
        for (uint32_t f : autres)
            for (uint32_t n : rcr.RelationsDuCours(f)) {
                const TypeRelationCoursRessource r = rcr.GetExistant(n);
                if ((r.DomaineRelation * ADomaine).EstVide()) continue;
                if (r.GenreRessource == AGenre && r.NumeroRessource == ARessource) return true;
                if (AGenre == TypeGenreRessource::Classe &&
                    r.GenreRessource == TypeGenreRessource::PartieDivision &&
                    b.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource) == ARessource)
                    return true;
            }
        return false;
    };
    const TPtr<IServiceCours> facade = DonnerService<IServiceCours>(b);
    const auto retirerDuPere = [&](TypeGenreRessource AGenre, uint32_t ARessource,
                                   TypeDomaine ADomaine, TypeOptionsModifRessource AOptions) {
        const TypeDomaine tenu = [&] {
            TypeDomaine d;
            for (uint32_t n : rcr.RelationsDuCoursEtRessource(numeroPere, AGenre, ARessource))
                d = d + rcr.GetExistant(n).DomaineRelation;
            return d * ADomaine;
        }();
        if (tenu.EstVide() || utiliseeParAutres(AGenre, ARessource, tenu)) return false;
        uint32_t creee = 0, supprimee = 0;
        facade->ModifierRessourceUnique(ADateEffet, numeroPere, AGenre, ARessource, 0, tenu,
                                        AOptions, creee, supprimee);
        return true;
    };
    for (uint32_t n : rcr.RelationsDuCours(ANumeroSeance)) {
        const TypeRelationCoursRessource r = rcr.GetExistant(n);
        if (!retirerDuPere(r.GenreRessource, r.NumeroRessource, r.DomaineRelation,
                           {sSansRepercuterSurFils, cSansGererComposantes, cAussiDomaineCloture}) &&
            r.GenreRessource == TypeGenreRessource::PartieDivision &&
            rcr.RelationsDuCoursEtRessource(numeroPere, TypeGenreRessource::PartieDivision,
                                            r.NumeroRessource)
                .isEmpty())
            retirerDuPere(TypeGenreRessource::Classe,
                          b.XiPartieDeClasse->GetNumeroClasse(r.NumeroRessource), r.DomaineRelation,
                          {sSansRepercuterSurFils, cAussiDomaineCloture});
    }
    garde.Valider();
}

bool TServiceParenteCoursDirect::CompacterFils(uint32_t ANumeroFils) {
    TBaseViVur &b = *BaseViVur();
    LireCoursExistant(ANumeroFils);
    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    const int32_t avant = b.XiCours->NombreArticles();
    const uint32_t un[] = {ANumeroFils};
    DonnerService<IServiceCoursDirect>(b)->VerrouillerCompactage(0, un);
    const bool fusion = b.XiCours->NombreArticles() < avant;
    garde.Valider();
    return fusion;
}

// --- alignment ---

uint32_t TServiceParenteCoursDirect::SynchroniserEnCoursComplexe(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
    uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
    std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose) {
    return Synchroniser(ADateEffet, AFutursFils, ANumeroMatiereGenerique,
                        AClassesDontPartiesDansPere, AGroupesDansPere, APlacementImpose, nullptr);
}

uint32_t TServiceParenteCoursDirect::Synchroniser(
    const TypeDateEffet &ADateEffet, std::span<const uint32_t> AFutursFils,
    uint32_t ANumeroMatiereGenerique, std::span<const uint32_t> AClassesDontPartiesDansPere,
    std::span<const uint32_t> AGroupesDansPere, const TypePlaceEtDuree &APlacementImpose,
    const TPlacesAnciennesSeances *APlacesSeances) {
    TBaseViVur &b = *BaseViVur();
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    const TOperation operation(b, opcAlignement);
    if (AFutursFils.size() < 2)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_DeuxCoursMinimum));
    const auto refuser = [](TypeRefusAlignementCours ARefus) { throw RefusAlignement(ARefus); };

    // Everything is checked before anything changes.
    const uint32_t placesParJour = std::max(
        b.ParametresGrille->GetSequencesParJour() * b.ParametresGrille->GetPlacesParSequence(), 1u);
    const TypeDomaine annee = b.RequetesDomaines->DomaineAnnee();
    QList<TypeCours> futurs;
    QSet<TypeEtatCours> etats;
    bool placeVu = false, nonPlaceVu = false, jourConnu = false;
    uint32_t jour = 0, debut = std::numeric_limits<uint32_t>::max(), fin = 0, calendrier = 0;
    TCombinaisonPeriodes periodes;
    TypeDomaine semaines;
    bool verrouSouple = false, interClasse = true;
    TCardinalDynArray relationsAutres, relationsGroupes;
    for (uint32_t n : AFutursFils) {
        const TypeCours c = LireCoursExistant(n);
        if (c.StatutCours != EnseignementNormal || c.Parente != CoursSimple)
            throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_NormauxSimples));
        etats.insert(c.Etat);
        if (EstPlaceParente(c.Etat)) {
            placeVu = true;
            if (jourConnu && c.Place / placesParJour != jour)
                refuser(TypeRefusAlignementCours::cAlignementJoursIncompatibles);
            jour = c.Place / placesParJour;
            jourConnu = true;
            debut = std::min(debut, c.Place);
            fin = std::max(fin, c.Place + c.Duree);
        } else {
            nonPlaceVu = true;
            debut = 0;
            fin = std::max(fin, c.Duree);
        }
        if (placeVu && (nonPlaceVu || etats.size() > 1))
            refuser(TypeRefusAlignementCours::cAlignementEtatsIncompatibles);
        semaines = semaines + c.DomainePotentiel;
        verrouSouple = verrouSouple || c.VerrouSouple;
        interClasse = interClasse && c.AvecInterClasse;
        periodes.Ajouter(c.Periode, c.ChoixSemaine);
        if (calendrier == 0)
            calendrier = c.NumeroCalendrier;
        else if (c.NumeroCalendrier != calendrier)
            refuser(TypeRefusAlignementCours::cAlignementCalendriersIncompatibles);
        TypeDomaine semainesProfs;
        for (uint32_t r : rcr.RelationsDuCours(n)) {
            const TypeRelationCoursRessource rel = rcr.GetExistant(r);
            if (rel.GenreRessource == TypeGenreRessource::Professeur)
                semainesProfs = semainesProfs + rel.DomaineRelation;
            (rel.GenreRessource == TypeGenreRessource::Groupe ? relationsGroupes : relationsAutres)
                .append(r);
        }
        if (!((c.DomainePotentiel * annee) - semainesProfs).EstVide())
            refuser(TypeRefusAlignementCours::cAlignementProfesseurManquant);
        futurs.append(c);
    }
    const bool tousPlaces = !nonPlaceVu;

    TypePlaceEtDuree enveloppe;
    if (APlacementImpose.Domaine.EstVide()) {
        enveloppe.Place = debut;
        enveloppe.Duree = fin - debut;
        enveloppe.Periode = periodes.Periode();
    } else {
        const uint64_t finImposee = uint64_t(APlacementImpose.Place) + APlacementImpose.Duree;
        const bool tropPetite = APlacesSeances ? APlacementImpose.Duree < fin
                                               : debut < APlacementImpose.Place || finImposee < fin;
        if (tropPetite || (APlacementImpose.Periode != TypeGenrePeriode::SemaineAB &&
                           APlacementImpose.Periode != periodes.Periode()))
            refuser(TypeRefusAlignementCours::cAlignementEnveloppeTropPetite);
        enveloppe = APlacementImpose;
    }
    enveloppe.Domaine = b.RequetesDomaines->DomaineDePeriodesCalendrier(semaines, calendrier);

    bool toutesParties = false;
    QSet<uint32_t> partiesAdmises;
    for (uint32_t k : AClassesDontPartiesDansPere) {
        if (k == 0) {
            toutesParties = true;
            break;
        }
        for (uint32_t p : b.XiPartieDeClasse->PartiesDeLaClasse(k)) partiesAdmises.insert(p);
    }
    if (!toutesParties)
        for (uint32_t g : AGroupesDansPere)
            for (uint32_t k : b.XiRelationGroupeComposante->ClassesDuGroupe(g))
                for (uint32_t p : b.XiPartieDeClasse->PartiesDeLaClasse(k))
                    partiesAdmises.insert(p);
    const QSet<uint32_t> groupesAdmis(AGroupesDansPere.begin(), AGroupesDansPere.end());

    TGardeTransaction garde(OuvrirTransaction(false));
    const TPtr<IServiceCoursDirect> direct = DonnerService<IServiceCoursDirect>(b);
    const uint32_t pere =
        direct
            ->CreerCoursSimples(1, enveloppe.Periode, enveloppe.Domaine, enveloppe.Duree,
                                ANumeroMatiereGenerique, {}, TypeGenreRessource::Professeur,
                                calendrier, true, 0, {})
            .value(0);

    const TPtr<IServiceCours> facade = DonnerService<IServiceCours>(b);
    TypeRelationCoursRessource vierge{};
    rcr.ValeursParDefautDe(vierge);
    const auto ajouter = [&](TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine,
                             TypeOptionsModifRessource AOptions) {
        uint32_t creee = 0, supprimee = 0;
        TypeRefus r = facade->ModifierRessourceUnique(ADateEffet, pere, AGenre, 0, ARessource,
                                                      ADomaine, AOptions, creee, supprimee);
        r = r - TypeRefus{CODE_REFUS_TROP_OCCURRENCES, CODE_REFUS_OK};
        if (!r.EstVide()) refuser(TypeRefusAlignementCours::cAlignementErreurInattendue);
    };
    const TypeOptionsModifRessource options{cSansGererComposantes, cAussiDomaineCloture,
                                            cCumulerDomainesConjoints};
    const TypeOptionsModifRessource optionsOccurrences{cSansGererComposantes, cAussiDomaineCloture};
    for (uint32_t n : relationsAutres + relationsGroupes) {
        TypeRelationCoursRessource rel = rcr.GetExistant(n);
        switch (rel.GenreRessource) {
        case TypeGenreRessource::Professeur: {
            const uint32_t matiere = rel.NumeroMatiere;
            rel.NumeroAlternance = vierge.NumeroAlternance;
            rel.NumeroPonderation = vierge.NumeroPonderation;
            rel.NumeroMatiere = vierge.NumeroMatiere;
            DoModifierRelationCoursRessource(n, rel);
            ajouter(TypeGenreRessource::Professeur, rel.NumeroRessource, rel.DomaineRelation,
                    options);
            for (uint32_t p : rcr.RelationsDuCoursEtRessource(pere, TypeGenreRessource::Professeur,
                                                              rel.NumeroRessource)) {
                TypeRelationCoursRessource rp = rcr.GetExistant(p);
                if (rp.NumeroMatiere != 0 && rp.NumeroMatiere != vierge.NumeroMatiere) continue;
                rp.NumeroMatiere = matiere;
                DoModifierRelationCoursRessource(p, rp);
            }
            break;
        }
        case TypeGenreRessource::Groupe:
            if (groupesAdmis.contains(rel.NumeroRessource))
                ajouter(TypeGenreRessource::Groupe, rel.NumeroRessource, rel.DomaineRelation,
                        options);
            break;
        case TypeGenreRessource::PartieDivision:
            if (toutesParties || partiesAdmises.contains(rel.NumeroRessource))
                ajouter(TypeGenreRessource::PartieDivision, rel.NumeroRessource,
                        rel.DomaineRelation, options);
            else
                ajouter(TypeGenreRessource::Classe,
                        b.XiPartieDeClasse->GetNumeroClasse(rel.NumeroRessource),
                        rel.DomaineRelation, options);
            break;
        case TypeGenreRessource::Salle:
            ajouter(TypeGenreRessource::Salle, rel.NumeroRessource, rel.DomaineRelation,
                    b.XiSalle->GetExistant(rel.NumeroRessource).NombreDOccurences > 1
                        ? optionsOccurrences
                        : options);
            break;
        case TypeGenreRessource::Materiel:
            ajouter(TypeGenreRessource::Materiel, rel.NumeroRessource, rel.DomaineRelation,
                    b.XiMateriel->GetNombreDOccurrences(rel.NumeroRessource) > 1
                        ? optionsOccurrences
                        : options);
            break;
        default: ajouter(rel.GenreRessource, rel.NumeroRessource, rel.DomaineRelation, options);
        }
    }

    TypeCours p = LireCoursExistant(pere);
    p.Parente = CoursPere;
    p.ModeRepartition = TypeModeRepartition::Personnalise;
    p.ModeRepartitionReel = TypeModeRepartition::Personnalise;
    if (tousPlaces) {
        p.Place = enveloppe.Place;
        p.Periode = enveloppe.Periode;
        p.Etat = futurs.first().Etat;
        p.DomaineCours = p.DomainePotentiel *
                         b.ParametresAnnee->GetDomaineFrequenceDeGenrePeriode(enveloppe.Periode);
    }
    p.ChoixSemaine = periodes.Quinzaines();
    p.VerrouSouple = verrouSouple;
    p.AvecInterClasse = interClasse;
    DoModifierCours(pere, p);
    p = LireCoursExistant(pere);

    QSet<uint32_t> identifiants;
    const TPtr<IServiceDisponibilite> dispos = EssayerDonnerService(b, IServiceDisponibilite::IID)
                                                   ? DonnerService<IServiceDisponibilite>(b)
                                                   : TPtr<IServiceDisponibilite>();
    for (qsizetype i = 0; i < futurs.size(); ++i) {
        const uint32_t n = AFutursFils[size_t(i)];
        TypeCours f = futurs[i];
        f.Parente = CoursFils;
        f.NumeroCoursPere = pere;
        f.Etat = p.Etat;
        if (p.Etat != EnEchec) f.RaisonEchec = Indetermine;
        if (tousPlaces)
            f.Place -= enveloppe.Place;
        else if (APlacesSeances && APlacesSeances->contains(n)) {
            f.Place = APlacesSeances->value(n).Place;
            f.Periode = APlacesSeances->value(n).Periode;
        } else
            f.Place = 0;
        f.CoEnseignement = false;
        f.VerrouSouple = false;
        f.AvecInterClasse = false;
        if (f.Periode == TypeGenrePeriode::SemaineQ && p.Periode == TypeGenrePeriode::SemaineAB) {
            if (f.ChoixSemaine == QuinzaineS1Seule)
                f.Periode = TypeGenrePeriode::SemaineA;
            else if (f.ChoixSemaine == QuinzaineS2Seule)
                f.Periode = TypeGenrePeriode::SemaineB;
        }
        f.ChoixSemaine = periodes.Quinzaines();
        if (f.AlternanceAutomatique)
            f.NumeroAlternance = b.RequetesAlternance->NumeroAlternanceDuCours(f);
        if (f.IdentifiantCours != 0 && identifiants.contains(f.IdentifiantCours))
            f.IdentifiantCours = 0;
        identifiants.insert(f.IdentifiantCours);
        DoModifierCours(n, f);
        const TCardinalDynArray propres =
            b.XiDisponibilite->NumerosDisponibilitesDeArticle(n, GA_Cours);
        if (!propres.isEmpty() && dispos) dispos->SupprimerTableau(propres, OOT_ContinuerSiErreur);
    }

    if (!tousPlaces) {
        TAnalyseurSuperposition analyseur(b, TypeDateEffet(), cAnalyseTavSemaine,
                                          cAnnulationsModeNormal);
        analyseur.PereEnPersonnalisation = pere;
        const TypeObstaclesSuperposition arret{rasGenantsFreres, rasHorsGrille};
        for (uint32_t n : AFutursFils) {
            const TypeCours f = LireCoursExistant(n);
            const TypeObstaclesSuperposition o = analyseur.ChercherGenants(
                n, TypePlaceEtDuree::Create(f.Place, f.Duree, f.Periode, f.DomainePotentiel),
                arret);
            if (o.Contient(rasGenantsFreres) || o.Contient(rasHorsGrille))
                refuser(TypeRefusAlignementCours::cAlignementSuperposition);
        }
    }

    TCardinalDynArray restants;
    for (uint32_t n : AFutursFils)
        if (CoursExiste(n)) restants.append(n);
    for (uint32_t n : restants) {
        const uint32_t un[] = {n};
        direct->VerrouillerCompactage(0, un);
    }
    garde.Valider();
    return pere;
}

uint32_t
TServiceParenteCoursDirect::IntegrerCommeSeance(const TypeDateEffet &ADateEffet,
                                                uint32_t ANumeroPere,
                                                std::span<const uint32_t> ANumerosCoursSimples) {
    TBaseViVur &b = *BaseViVur();
    TXiCours &xcours = *b.XiCours;
    TXiRelationCoursRessource &rcr = *b.XiRelationCoursRessource;
    TypeCours pere;
    if (!TrouverCours(ANumeroPere, pere)) throw EReferenceInvalide(b.XiCours, ANumeroPere, {});
    if (pere.Parente != CoursPere)
        throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasPere));
    const bool pereNonPlace = !EstPlaceParente(pere.Etat);
    const uint32_t placesParJour = std::max(
        b.ParametresGrille->GetSequencesParJour() * b.ParametresGrille->GetPlacesParSequence(), 1u);
    for (uint32_t n : ANumerosCoursSimples) {
        TypeCours c;
        if (!TrouverCours(n, c)) throw EReferenceInvalide(b.XiCours, n, {});
        if (c.Parente != CoursSimple)
            throw EArgumentInvalide(TexteParente(ServiceParenteCoursDirect_RS_PasSimple));
        if (EstPlaceParente(c.Etat) == pereNonPlace)
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementEtatsIncompatibles);
        if (c.Place / placesParJour != pere.Place / placesParJour)
            throw RefusAlignement(TypeRefusAlignementCours::cAlignementJoursIncompatibles);
    }

    // The parts the father holds stay parts, its groups stay with it.
    TCardinalDynArray classes, groupes;
    for (uint32_t r :
         rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::PartieDivision)) {
        const uint32_t k = b.XiPartieDeClasse->GetNumeroClasse(rcr.GetExistant(r).NumeroRessource);
        if (!classes.contains(k)) classes.append(k);
    }
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::Groupe)) {
        const uint32_t g = rcr.GetExistant(r).NumeroRessource;
        if (!groupes.contains(g)) groupes.append(g);
    }
    // The father's teacher relations and their precision entries, which go with it.
    QList<std::pair<TypeRelationCoursRessource, QList<TypeSaisiePrecision>>> professeursDuPere;
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(ANumeroPere, TypeGenreRessource::Professeur)) {
        QList<TypeSaisiePrecision> saisies;
        for (uint32_t n : b.XiSaisiePrecision->SaisiesDeRelation(r))
            saisies.append(b.XiSaisiePrecision->GetExistant(n));
        professeursDuPere.append({rcr.GetExistant(r), saisies});
    }
    const TypePlaceEtDuree impose =
        TypePlaceEtDuree::Create(pere.Place, pere.Duree, pere.Periode, pere.DomainePotentiel);
    TPlacesAnciennesSeances places;
    if (pereNonPlace)
        for (uint32_t f : xcours.CoursFilsDe(ANumeroPere)) {
            const TypeCours s = LireCoursExistant(f);
            places.insert(
                f, TypePlaceEtDuree::Create(s.Place, s.Duree, s.Periode, s.DomainePotentiel));
        }

    const TCompactageVerrouille verrou(b);
    TGardeTransaction garde(OuvrirTransaction(false));
    TCardinalDynArray simples;
    const uint32_t un[] = {ANumeroPere};
    const TypeRefusMultiple refus =
        DonnerService<IServiceCoursDirect>(b)->CoursFilsEnSimples(un, simples);
    if (!refus.isEmpty()) {
        TypeRefus codes;
        for (const auto &r : refus) codes.Inclure(r.CodeRefus);
        throw EEtapeRefusee(TexteParente(ServiceParenteCoursDirect_RS_PereIndivisible) +
                            CodesEnTexte(codes));
    }
    TCardinalDynArray tous(ANumerosCoursSimples.begin(), ANumerosCoursSimples.end());
    tous += simples;
    const uint32_t nouveau = Synchroniser(ADateEffet, tous, pere.NumeroMatiere, classes, groupes,
                                          impose, pereNonPlace ? &places : nullptr);
    if (pere.CoursFilsVolatiles) DonnerService<IServiceCours>(b)->AncrerSeancesPere(nouveau, false);

    // The new father's teachers take back the former father's subjects, alternations,
    // weightings and group names.
    for (uint32_t r : rcr.RelationsDuCoursDeGenre(nouveau, TypeGenreRessource::Professeur)) {
        TypeRelationCoursRessource rel = rcr.GetExistant(r);
        for (const auto &[ancienne, saisies] : professeursDuPere) {
            if (ancienne.NumeroRessource != rel.NumeroRessource) continue;
            rel.NumeroMatiere = ancienne.NumeroMatiere;
            rel.NumeroAlternance = ancienne.NumeroAlternance;
            rel.NumeroPonderation = ancienne.NumeroPonderation;
            rel.NomGroupe = ancienne.NomGroupe;
            DoModifierRelationCoursRessource(r, rel);
            for (TypeSaisiePrecision saisie : saisies) {
                saisie.Ident = 0;
                saisie.NumeroRelationCoursRessource = r;
                uint32_t cree = 0;
                DonnerService<IServiceSaisiePrecision>(b)->CreerSurModele(saisie, cree);
            }
        }
    }
    garde.Valider();
    return nouveau;
}
