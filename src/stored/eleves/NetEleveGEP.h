#pragma once

#include "stored/eleves/NetInfoNaissance.h"
#include "stored/socle/NetViVur.h"

#include "school/eleves/EleveGEP.h"

#include <QString>

#include <cstdint>

// "ELEVEGEP": the pupils of the national files, in three layouts, enciphered from 27. Only the
// base establishment is required. The memorised address, the mark to process, the Sconet,
// BEA and RNIE numbers are never stored: a row read keeps a new row's values.

struct TypeNetInfoAnneeEnCoursGEP {
    uint32_t IdentMEFGEP;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoAnneeEnCoursGEP, TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(IdentRegimeEleve),
                             TAV_CHAMP(IdentStatutEleve), TAV_CHAMP_DATE(DateDebutScolarite),
                             TAV_CHAMP_DATE(DateFinScolarite))

// Below 26 the exit regime, no longer kept.
struct TypeNetInfoAnneeEnCoursGEPAvant26 {
    uint32_t IdentMEFGEP;
    bool Redoublant;
    uint32_t IdentRegimeEleve;
    uint32_t IdentRegimeSortie;
    uint32_t IdentStatutEleve;
    TDateTime DateDebutScolarite;
    TDateTime DateFinScolarite;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoAnneeEnCoursGEPAvant26, TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(Redoublant), TAV_CHAMP(IdentRegimeEleve),
                             TAV_CHAMP(IdentRegimeSortie), TAV_CHAMP(IdentStatutEleve),
                             TAV_CHAMP_DATE(DateDebutScolarite), TAV_CHAMP_DATE(DateFinScolarite))

struct TypeNetInfoAnneePrecedenteGEP {
    uint32_t IdentMEFGEP;
    QString NomClasse;
    uint32_t IdentEtablissement;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetInfoAnneePrecedenteGEP, TAV_CHAMP(IdentMEFGEP),
                             TAV_CHAMP(NomClasse), TAV_CHAMP(IdentEtablissement))

struct TypeNetEleveGEP {
    uint32_t Ident;
    QString Nom;
    QString NomDeNaissance;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroDansEtablissement;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeEnCoursGEP InfoAnneeEnCours;
    TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente;
    uint32_t IdentDivision;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentEtablissementBase;
    TDateTime DateModifSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveGEP, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(NomDeNaissance), TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2),
                             TAV_CHAMP(Prenom3), TAV_CHAMP(NumeroDansEtablissement),
                             TAV_CHAMP(NumeroNational), TAV_CHAMP(InfoNaissance),
                             TAV_CHAMP(InfoAnneeEnCours), TAV_CHAMP(InfoAnneePrecedente),
                             TAV_CHAMP(IdentDivision), TAV_CHAMP(IdentProvenance),
                             TAV_CHAMP(IdentMotifDeSortie), TAV_CHAMP_DATE(DateEntreeEtablissement),
                             TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(AdhesionTransport),
                             TAV_CHAMP(IdPrv), TAV_CHAMP(IdentEtablissementBase),
                             TAV_CHAMP_DATE(DateModifSconet))

// 26: no birth name.
struct TypeNetEleveGEPAvant27 {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroDansEtablissement;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeEnCoursGEP InfoAnneeEnCours;
    TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente;
    uint32_t IdentDivision;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentEtablissementBase;
    TDateTime DateModifSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveGEPAvant27, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3),
                             TAV_CHAMP(NumeroDansEtablissement), TAV_CHAMP(NumeroNational),
                             TAV_CHAMP(InfoNaissance), TAV_CHAMP(InfoAnneeEnCours),
                             TAV_CHAMP(InfoAnneePrecedente), TAV_CHAMP(IdentDivision),
                             TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie),
                             TAV_CHAMP_DATE(DateEntreeEtablissement),
                             TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(AdhesionTransport),
                             TAV_CHAMP(IdPrv), TAV_CHAMP(IdentEtablissementBase),
                             TAV_CHAMP_DATE(DateModifSconet))

// Below 26: the current year's older record.
struct TypeNetEleveGEPAvant26 {
    uint32_t Ident;
    QString Nom;
    QString Prenom;
    QString Prenom2;
    QString Prenom3;
    QString NumeroDansEtablissement;
    QString NumeroNational;
    TypeNetInfoNaissance InfoNaissance;
    TypeNetInfoAnneeEnCoursGEPAvant26 InfoAnneeEnCours;
    TypeNetInfoAnneePrecedenteGEP InfoAnneePrecedente;
    uint32_t IdentDivision;
    uint32_t IdentProvenance;
    uint32_t IdentMotifDeSortie;
    TDateTime DateEntreeEtablissement;
    TDateTime DateSortieEtablissement;
    bool AdhesionTransport;
    uint32_t IdPrv;
    uint32_t IdentEtablissementBase;
    TDateTime DateModifSconet;
};
TAV_INFO_TYPE_ENREGISTREMENT(TypeNetEleveGEPAvant26, TAV_CHAMP(Ident), TAV_CHAMP(Nom),
                             TAV_CHAMP(Prenom), TAV_CHAMP(Prenom2), TAV_CHAMP(Prenom3),
                             TAV_CHAMP(NumeroDansEtablissement), TAV_CHAMP(NumeroNational),
                             TAV_CHAMP(InfoNaissance), TAV_CHAMP(InfoAnneeEnCours),
                             TAV_CHAMP(InfoAnneePrecedente), TAV_CHAMP(IdentDivision),
                             TAV_CHAMP(IdentProvenance), TAV_CHAMP(IdentMotifDeSortie),
                             TAV_CHAMP_DATE(DateEntreeEtablissement),
                             TAV_CHAMP_DATE(DateSortieEtablissement), TAV_CHAMP(AdhesionTransport),
                             TAV_CHAMP(IdPrv), TAV_CHAMP(IdentEtablissementBase),
                             TAV_CHAMP_DATE(DateModifSconet))

class TNetEleveGEP : public TNetViVurType<TypeEleveGEP, TypeNetEleveGEP> {
    TAV_CLASSE(TNetEleveGEP, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveGEP &ANet,
                            TypeEleveGEP &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeEleveGEP &AArticle,
                          TypeNetEleveGEP &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

// The birth name empty.
class TNetEleveGEPAvant27 : public TNetViVurTypeAncien<TypeEleveGEP, TypeNetEleveGEPAvant27> {
    TAV_CLASSE(TNetEleveGEPAvant27, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveGEPAvant27 &ANet,
                            TypeEleveGEP &AArticle, uint8_t AFlag) override;
};

// The birth name empty, the exit regime dropped.
class TNetEleveGEPAvant26 : public TNetViVurTypeAncien<TypeEleveGEP, TypeNetEleveGEPAvant26> {
    TAV_CLASSE(TNetEleveGEPAvant26, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetEleveGEPAvant26 &ANet,
                            TypeEleveGEP &AArticle, uint8_t AFlag) override;
};

// Stored from 20 in Dizudo and Dorvane bases, always in the others; enciphered from 27.
struct TInstanciateurEleveGEP {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
