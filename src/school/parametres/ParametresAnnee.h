#pragma once

#include "core/dates/Times.h"
#include "school/parametres/DeclarationBloc.h"
#include "school/parametres/ParametresGrille.h"
#include "school/types/GenrePeriode.h"
#include "school/types/ParametresSelonPays.h"

#include <QString>

#include <cstdint>

class TCheminEvenement;
class TPublisher;
class TPublisherParametresBase;

// The official marking periods.
enum TypePeriodeNotationOfficielle : uint8_t {
    PremierTrimestre,
    SecondTrimestre,
    TroisiemeTrimestre,
    PremierSemestre,
    SecondSemestre,
    PeriodeContinue,
};
TAV_INFO_TYPE_ENUMERATION(TypePeriodeNotationOfficielle, u"PremierTrimestre", u"SecondTrimestre",
                          u"TroisiemeTrimestre", u"PremierSemestre", u"SecondSemestre",
                          u"PeriodeContinue")

// The frame of the school year: its dates, the cycles of each week kind and their colours,
// the end dates of the marking periods, the marking window and the year's label.
#define TAV_PROPRIETES_Annee(CHAMP, TABLEAU, X)                                                    \
    TABLEAU(X, 0, DomaineFrequence, TGenreDomaine, AFrequencePlace, TypeFrequencePlace, 0, 2, , )  \
    TABLEAU(X, 1, CouleurFrequence, TGenreCouleur, AFrequencePlace, TypeFrequencePlace, 0, 2, ,    \
            "CouleurFrequence")                                                                    \
    CHAMP(X, 2, FrequencesActives, TGenreBooleen, , )                                              \
    CHAMP(X, 3, PremiereDate, TGenreDateTime, RECALCUL, )                                          \
    CHAMP(X, 4, DerniereDate, TGenreDateTime, RECALCUL, )                                          \
    CHAMP(X, 5, NombreSemaines, TGenreCardinal, , )                                                \
    TABLEAU(X, 6, DateFinPeriodeNotation, TGenreDateTime, APeriode, TypePeriodeNotationOfficielle, \
            0, 5, , )                                                                              \
    CHAMP(X, 7, DateNotationDebut, TGenreDateTime, , )                                             \
    CHAMP(X, 8, DateNotationFin, TGenreDateTime, , )                                               \
    CHAMP(X, 9, AnneeScolaire, TGenreString, , )
#define TAV_DERIVES_Annee(DERIVE, X)

#define TAV_METHODES_IParametresAnnee(M) TAV_BLOC_LECTURE(Annee, M)
TAV_INTERFACE_DECRITE(IParametresAnnee, IInterface, "{537B8578-85FD-4873-9EAD-58AB36311D3D}",
                      TAV_METHODES_IParametresAnnee)
#define TAV_METHODES_IParametresAnneeRW(M) TAV_BLOC_ECRITURE(Annee, M)
TAV_INTERFACE_DECRITE(IParametresAnneeRW, IParametresAnnee,
                      "{88328AF0-DAF0-487D-9335-5FEDA0BD2924}", TAV_METHODES_IParametresAnneeRW)

class _TParametresAnnee : public TParametresBase, public IParametresAnneeRW {
    TAV_INTERFACES(_TParametresAnnee, TParametresBase, IParametresAnnee, IParametresAnneeRW)
    TAV_CLASSE(_TParametresAnnee, TParametresBase)
    TAV_BLOC_GENERE(Annee)
};

class TParametresAnnee : public _TParametresAnnee {
    TAV_CLASSE(TParametresAnnee, _TParametresAnnee)
public:
    // The year's cycles come from AGrille; unless told otherwise, the block follows the
    // changes of its first day of the week (through the grid's publisher) until it goes.
    explicit TParametresAnnee(const TPtr<TParametresGrille> &AGrille, bool AAbonner = true);
    void Destroy() override;
    // Every stored field of ASource over AGrille, without subscription.
    static TPtr<TParametresAnnee> CreateCopie(const TPtr<TParametresGrille> &AGrille,
                                              const TParametresAnnee &ASource);

    const TPtr<TParametresGrille> &Grille() const { return FGrille; }
    const TypeParametresSelonPays &ParametresPays() const { return FParametresSelonPays; }

    // The first values of a new base: the holiday file's dates or the held ones moved to
    // the first day of the week, the year's cycles alternating weeks A and B, the colours,
    // the marking dates and the label.
    void InitialiserNouvelleBase(const TypeParametresSelonPays &AParametres);

    // 0 stands for today; the date brought into the year.
    TDateTime BornerDate(TDateTime ADate);
    bool EstDansAnnee(TDateTime ADate);
    bool DateDansAnnee(TDateTime ADate) { return EstDansAnnee(ADate); }
    // False for 0; before the first date, or on it when not strict.
    bool EstAvantDebutAnnee(TDateTime ADate, bool AStrict);
    int32_t AnneeDebut();
    int32_t AnneeFin();
    bool AnneeDebutDepuis2015() { return AnneeDebut() >= 2015; }
    // The calendar year in which the school year of ADate begins.
    int32_t AnneeScolaireDeDate(TDateTime ADate);
    // "2017", "2017-2018", with the prefix and a blank before it when there is one.
    QString LibelleAnnee(const QString &APrefixe);
    TypeDomaine GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode AGenre);
    void GetDomainesFrequences(TypeDomainesFrequences &ADomaines);
    TypeFrequencePlace FrequenceDeCycle(uint32_t ACycle);
    // Written without setters.
    void DatesFinPeriodesParDefaut();

    // Weeks A and B over domains held by the caller.
    static TypeFrequencePlace FrequenceDeCycleDansDomaines(uint32_t ACycle,
                                                           const TypeDomainesFrequences &ADomaines);
    static TypeFrequencePlace AutreFrequence(TypeFrequencePlace AFrequence);
    // H = every cycle but the excluded ones, given in turn to weeks A and B from A.
    static void InitialiserDomainesFrequences(TypeDomainesFrequences &ADomaines,
                                              TypeDomaine AExclus);
    static void AffecterFrequenceCycle(TypeDomainesFrequences &ADomaines, uint32_t ACycle,
                                       TypeFrequencePlace AFrequence, bool ARealterner,
                                       TypeDomaine AExclus);
    // The cycles after ACycle, up to ADernier, alternate from ACycle's week (or that of the
    // nearest cycle of A or B before it).
    static void RealternerDomainesFrequences(TypeDomainesFrequences &ADomaines, uint32_t ACycle,
                                             uint32_t ADernier, TypeDomaine AExclus);
    static void CompleterDomainesFrequences(TypeDomainesFrequences &ADomaines,
                                            TypeDomaine AAjoutes);
    static void EnleverDomaineDesFrequences(TypeDomainesFrequences &ADomaines, TypeDomaine ACycles);
    static void BasculerFrequenceCycle(TypeDomainesFrequences &ADomaines, uint32_t ACycle,
                                       bool ARealterner, TypeDomaine AExclus);

protected:
    ~TParametresAnnee() override;
    // Holds the last date within 364 days of the first, and within cycle 62 in a cycle
    // that counts the public holidays.
    void RecalculerParametres() override;

private:
    void SurPremierJourSemaine(TPublisher *, const TCheminEvenement &, const void *);
    TypeJoursSemaine JoursOuvresGrille() const;

    TPtr<TParametresGrille> FGrille;
    // The publisher subscribed to, kept so that the subscription ends with the block.
    TPtr<TPublisherParametresBase> FPublisherGrille;
    TypeParametresSelonPays FParametresSelonPays;
};
