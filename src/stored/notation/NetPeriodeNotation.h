#pragma once

#include "stored/socle/GestionnaireArticlesInitiauxDizudo.h"
#include "stored/socle/NetCopieVuz.h"

#include "school/notation/PeriodeNotation.h"

#include "data/net/DictionnaireConvertisseurs.h"

#include "core/dates/Times.h"

#include <QString>

#include <cstdint>

// The nested record of the notation kind: the in-memory one's three bytes.
using TypeNetPeriodeDeNotation = TypePeriodeDeNotation;

// "PERIODENOTATION": one layout, every field copied.
struct TypeNetPeriodeNotation {
    uint32_t Ident;
    TypeOrigineCreationPeriodeNotation OrigineCreation;
    QString Libelle;
    QString Abreviation;
    TypeNetPeriodeDeNotation InfosPeriodeNotation;
    bool Modifiable;
    TDateTime DateDebut;
    TDateTime DateFin;
    bool PublicationWeb;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetPeriodeNotation, TAV_CHAMP(Ident), TAV_CHAMP(OrigineCreation),
                             TAV_CHAMP(Libelle), TAV_CHAMP(Abreviation),
                             TAV_CHAMP(InfosPeriodeNotation), TAV_CHAMP(Modifiable),
                             TAV_CHAMP_DATE(DateDebut), TAV_CHAMP_DATE(DateFin),
                             TAV_CHAMP(PublicationWeb))

struct TCopiePeriodeNotation {
    template <class A, class B> static void Copier(const A &ADe, B &AVers) {
        TCopieOrigineLibelleVuz::Copier(ADe, AVers);
        AVers.Abreviation = ADe.Abreviation;
        AVers.InfosPeriodeNotation = ADe.InfosPeriodeNotation;
        AVers.Modifiable = ADe.Modifiable;
        AVers.DateDebut = ADe.DateDebut;
        AVers.DateFin = ADe.DateFin;
        AVers.PublicationWeb = ADe.PublicationWeb;
    }
};

class TNetPeriodeNotation
    : public TNetCopieVuz<TypePeriodeNotation, TypeNetPeriodeNotation, TCopiePeriodeNotation> {
    TAV_CLASSE(TNetPeriodeNotation, TNetViVur)
public:
    using TNetCopieVuz::TNetCopieVuz;
};

// The six standard periods (trimesters, semesters, the continuous year), each found by
// origin, else by label (given the origin), else made; each is registered in the table's
// lists and official slot even when only checking (0 fills its slot when none). Then, in a
// table empty before the step, the four exam periods, "Contrôle en cours de formation" the only
// one not published on the web.
class TGestionnaireArticlesInitiauxPeriodeNotation : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxPeriodeNotation, TGestionnaireArticlesInitiauxDizudo)
public:
    explicit TGestionnaireArticlesInitiauxPeriodeNotation(TBaseXi *ABase);
    void CreerArticlesInitiaux(bool AVerificationSeule) override;
    void ApresCreationArticlesInitiaux(uint32_t ANombreArticlesAvant) override;
    // The make-up session of the Italian bases.
    uint32_t AssurerRattrapage();

private:
    uint32_t Assurer(bool AVerificationSeule, TypeOrigineCreationPeriodeNotation AOrigine,
                     const QString &ALibelle, const QString &AAbreviation,
                     const TypePeriodeDeNotation &AInfos, bool AModifiable);
};

// An Italian base written before 2017.0.2.2 gets the make-up session "Session de rattrapage"
// once read.
class TConvertisseurNouvelleBaseItalienne : public TObjetInterfacable,
                                            public IConvertisseurPostLecture {
    TAV_INTERFACES(TConvertisseurNouvelleBaseItalienne, TObjetInterfacable,
                   IConvertisseurPostLecture)
public:
    explicit TConvertisseurNouvelleBaseItalienne(TBaseViVur *ABase);
    void TraiterPostLecture(TPtr<IErreur> &AErreurs) override;

private:
    TPtr<TGestionnaireArticlesInitiauxPeriodeNotation> FGestionnaire;
};

// Stored from 20 in the first product, always in the others; the Italian make-up converter
// below 2017.0.2.2.
struct TInstanciateurPeriodeNotation {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
