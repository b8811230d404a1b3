#pragma once

#include "stored/socle/NetViVur.h"

#include "school/personnels/CanalCommunication.h"
#include "school/personnels/Support.h"
#include "school/personnels/TypesProfesseur.h"
#include "school/professeurs/Professeur.h"
#include "school/types/InfoTypeDuree.h"

#include <QString>

#include <cstdint>

// "PROFESSEUR": every reference by identifier (0 for none). The working selection is never
// stored; the discipline identifier of the layouts is never read and written 0.

// The fields every layout begins with, then those after the Office account (or the older
// directory account in its place).
#define TAV_NET_PROFESSEUR_DEBUT(X)                                                                \
    X(uint32_t, Ident)                                                                             \
    X(TypeOrigineCreationProfesseur, OrigineCreation)                                              \
    X(QString, Nom)                                                                                \
    X(QString, Prenom)                                                                             \
    X(QString, AbreviationNom)                                                                     \
    X(QString, Infos)                                                                              \
    X(uint32_t, NombreDOccurences)                                                                 \
    X(uint32_t, IdentCivilite)                                                                     \
    X(uint32_t, IdentDiscipline)                                                                   \
    X(QString, NumeroIndividu)                                                                     \
    X(TypeDuree, QuotiteAnnuelle)                                                                  \
    X(TypeDuree, QuotiteService)                                                                   \
    X(TypeDuree, QuotiteServiceRendu)                                                              \
    X(TypeDuree, MaxHeuresServices)                                                                \
    X(uint32_t, IdentStatut)                                                                       \
    X(uint32_t, IdentSallePreferentielle)                                                          \
    X(bool, RemplacantPotentiel)                                                                   \
    X(uint32_t, NombreHeuresP1)                                                                    \
    D(DateNaissance)                                                                               \
    X(uint32_t, IdentVilleNaissance)                                                               \
    X(QString, Diplome)                                                                            \
    X(QString, Commentaire)                                                                        \
    X(QString, NumeroInsee)                                                                        \
    D(DateEntreeEchelon)                                                                           \
    X(double, NoteInspection)                                                                      \
    X(uint32_t, IdentInspecteur)                                                                   \
    X(uint32_t, IdentMatierePref)                                                                  \
    X(uint32_t, IdentAutorisation)                                                                 \
    X(uint32_t, IdentContraintes)                                                                  \
    X(uint32_t, IdentCoordonnees)
#define TAV_NET_PROFESSEUR_MILIEU(X)                                                               \
    X(uint32_t, IdentAuthentifiant)                                                                \
    X(uint32_t, IdentAuthentifiantENT)                                                             \
    X(uint32_t, IdentAuthentifiantVelmar)                                                          \
    X(uint32_t, IdentAuthentifiantCAS)                                                             \
    X(uint32_t, IdentAuthentifiantIManuel)                                                         \
    X(uint32_t, IdentAuthentifiantImportENT)                                                       \
    X(QString, NomJeuneFille)                                                                      \
    X(uint32_t, IdentGrade)                                                                        \
    X(uint32_t, EchelonGrade)                                                                      \
    X(uint32_t, IdentModaliteAffectation)                                                          \
    X(uint32_t, IdentModaliteService)                                                              \
    X(uint32_t, IdentFonctionProf)                                                                 \
    X(uint32_t, IdentNatureSupport)                                                                \
    X(uint32_t, IdentDisciplineRecrut)                                                             \
    X(TypeSupport, Support)                                                                        \
    D(DateGrade)                                                                                   \
    D(DateAffectation)                                                                             \
    D(DateInspection)                                                                              \
    X(uint32_t, NumeroGeneration)
#define TAV_NET_PROFESSEUR_FIN(X)                                                                  \
    X(QString, CodeProfesseur)                                                                     \
    D(DateDerniereTentativeAuthentification)                                                       \
    X(TypeTableauTentativeConnexionCompte, TentativeConnexionCompteAvecEchec)                      \
    X(bool, DestinataireInfosGenerales)                                                            \
    X(bool, DestinataireInfosParent)                                                               \
    X(uint32_t, IdentFichierExternePhoto)                                                          \
    X(QString, IDDivera)

#define TAV_NET_DECLARER(T, N) T N;
#define TAV_NET_DECLARER_DATE(N) double N;
#define TAV_NET_CHAMP(T, N) , TAV_CHAMP(N)
#define TAV_NET_CHAMP_DATE(N) , TAV_CHAMP_DATE(N)
// The lists expanded before the description macro splits its arguments.
#define TAV_NET_ENREGISTREMENT(...) TAV_INFO_TYPE_ENREGISTREMENT(__VA_ARGS__)

#define X TAV_NET_DECLARER
#define D TAV_NET_DECLARER_DATE
// From 2017.
struct TypeNetProfesseur {
    TAV_NET_PROFESSEUR_DEBUT(X)
    uint32_t IdentO365;
    TAV_NET_PROFESSEUR_MILIEU(X)
    bool ConsultationCDTAutorisee;
    double DateDebutConsultationCDT;
    double DateFinConsultationCDT;
    TAV_NET_PROFESSEUR_FIN(X)
    TypeCanauxCommunication CommunicationAutorisation;
    bool EstMembreDuCA;
    QString GuidVieEtab;
};
// From 27 to below 2017: a kiosk identifier, not kept; no board membership, no school-life
// identifier.
struct TypeNetProfesseurAvant2017 {
    TAV_NET_PROFESSEUR_DEBUT(X)
    uint32_t IdentO365;
    TAV_NET_PROFESSEUR_MILIEU(X)
    bool ConsultationCDTAutorisee;
    double DateDebutConsultationCDT;
    double DateFinConsultationCDT;
    TAV_NET_PROFESSEUR_FIN(X)
    TypeCanauxCommunication CommunicationAutorisation;
    QString IDKiosque;
};
// 26: a national staff number (not kept) and a partner identifier besides.
struct TypeNetProfesseurAvant2700 {
    TAV_NET_PROFESSEUR_DEBUT(X)
    uint32_t IdentO365;
    TAV_NET_PROFESSEUR_MILIEU(X)
    QString NUMEN;
    bool ConsultationCDTAutorisee;
    double DateDebutConsultationCDT;
    double DateFinConsultationCDT;
    TAV_NET_PROFESSEUR_FIN(X)
    QString IDPartenaire;
    TypeCanauxCommunication CommunicationAutorisation;
    QString IDKiosque;
};
// Below 26: the older directory account in the place of the Office one, web settings (not
// kept), and no consultation dates.
struct TypeNetProfesseurAvant2600 {
    TAV_NET_PROFESSEUR_DEBUT(X)
    uint32_t IdentVeziDaz;
    TAV_NET_PROFESSEUR_MILIEU(X)
    QString NUMEN;
    QString ParametresInternet;
    bool ConsultationCDTAutorisee;
    TAV_NET_PROFESSEUR_FIN(X)
    QString IDPartenaire;
    TypeCanauxCommunication CommunicationAutorisation;
};
#undef X
#undef D

#define X TAV_NET_CHAMP
#define D TAV_NET_CHAMP_DATE
TAV_NET_ENREGISTREMENT(TypeNetProfesseur TAV_NET_PROFESSEUR_DEBUT(X),
                       TAV_CHAMP(IdentO365) TAV_NET_PROFESSEUR_MILIEU(X),
                       TAV_CHAMP(ConsultationCDTAutorisee),
                       TAV_CHAMP_DATE(DateDebutConsultationCDT),
                       TAV_CHAMP_DATE(DateFinConsultationCDT) TAV_NET_PROFESSEUR_FIN(X),
                       TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(EstMembreDuCA),
                       TAV_CHAMP(GuidVieEtab))
TAV_NET_ENREGISTREMENT(TypeNetProfesseurAvant2017 TAV_NET_PROFESSEUR_DEBUT(X),
                       TAV_CHAMP(IdentO365) TAV_NET_PROFESSEUR_MILIEU(X),
                       TAV_CHAMP(ConsultationCDTAutorisee),
                       TAV_CHAMP_DATE(DateDebutConsultationCDT),
                       TAV_CHAMP_DATE(DateFinConsultationCDT) TAV_NET_PROFESSEUR_FIN(X),
                       TAV_CHAMP(CommunicationAutorisation), TAV_CHAMP(IDKiosque))
TAV_NET_ENREGISTREMENT(TypeNetProfesseurAvant2700 TAV_NET_PROFESSEUR_DEBUT(X),
                       TAV_CHAMP(IdentO365) TAV_NET_PROFESSEUR_MILIEU(X), TAV_CHAMP(NUMEN),
                       TAV_CHAMP(ConsultationCDTAutorisee),
                       TAV_CHAMP_DATE(DateDebutConsultationCDT),
                       TAV_CHAMP_DATE(DateFinConsultationCDT) TAV_NET_PROFESSEUR_FIN(X),
                       TAV_CHAMP(IDPartenaire), TAV_CHAMP(CommunicationAutorisation),
                       TAV_CHAMP(IDKiosque))
TAV_NET_ENREGISTREMENT(TypeNetProfesseurAvant2600 TAV_NET_PROFESSEUR_DEBUT(X),
                       TAV_CHAMP(IdentVeziDaz) TAV_NET_PROFESSEUR_MILIEU(X), TAV_CHAMP(NUMEN),
                       TAV_CHAMP(ParametresInternet),
                       TAV_CHAMP(ConsultationCDTAutorisee) TAV_NET_PROFESSEUR_FIN(X),
                       TAV_CHAMP(IDPartenaire), TAV_CHAMP(CommunicationAutorisation))
#undef X
#undef D
#undef TAV_NET_DECLARER
#undef TAV_NET_DECLARER_DATE
#undef TAV_NET_CHAMP
#undef TAV_NET_CHAMP_DATE
#undef TAV_NET_ENREGISTREMENT

class TNetProfesseur : public TNetViVurType<TypeProfesseur, TypeNetProfesseur> {
    TAV_CLASSE(TNetProfesseur, TNetViVur)
public:
    using TNetViVurType::TNetViVurType;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProfesseur &ANet,
                            TypeProfesseur &AArticle, uint8_t AFlag) override;
    void ConvertirVersNet(TPtr<IErreur> &AErreurs, const TypeProfesseur &AArticle,
                          TypeNetProfesseur &ANet, uint8_t AFlag, uint32_t ANumero) override;
};

class TNetProfesseurAvant2017
    : public TNetViVurTypeAncien<TypeProfesseur, TypeNetProfesseurAvant2017> {
    TAV_CLASSE(TNetProfesseurAvant2017, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProfesseurAvant2017 &ANet,
                            TypeProfesseur &AArticle, uint8_t AFlag) override;
};

class TNetProfesseurAvant2700
    : public TNetViVurTypeAncien<TypeProfesseur, TypeNetProfesseurAvant2700> {
    TAV_CLASSE(TNetProfesseurAvant2700, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProfesseurAvant2700 &ANet,
                            TypeProfesseur &AArticle, uint8_t AFlag) override;
};

class TNetProfesseurAvant2600
    : public TNetViVurTypeAncien<TypeProfesseur, TypeNetProfesseurAvant2600> {
    TAV_CLASSE(TNetProfesseurAvant2600, TNetViVur)
public:
    using TNetViVurTypeAncien::TNetViVurTypeAncien;

protected:
    void ConvertirDepuisNet(TPtr<IErreur> &AErreurs, const TypeNetProfesseurAvant2600 &ANet,
                            TypeProfesseur &AArticle, uint8_t AFlag) override;
};

// The empty teacher and the teacher not yet designated: by origin, else by name and first
// name (given the origin; the empty teacher then loses its half-board days and levels), else
// made through the teacher service; their numbers become the table's.
class TGestionnaireArticlesInitiauxProfesseur : public TGestionnaireArticlesInitiauxDizudo {
    TAV_CLASSE(TGestionnaireArticlesInitiauxProfesseur, TGestionnaireArticlesInitiauxDizudo)
public:
    using TGestionnaireArticlesInitiauxDizudo::TGestionnaireArticlesInitiauxDizudo;
    void CreerArticlesReferences(bool AVerificationSeule) override;
    void CreerArticlesInitiaux(bool AVerificationSeule) override;

private:
    uint32_t AssurerProfesseur(bool AVerificationSeule, TypeOrigineCreationProfesseur AOrigine,
                               const QString &ANom, int32_t AOccurrences);
};

// Stored from 20 in a Dizudo base, always in the others; encrypted from 27; the partner
// identifiers of 25-26 recovered.
struct TInstanciateurProfesseur {
    static TNetXi *Instancier(TNetBase &ABase, uint32_t ATaille, uint8_t AOption);
};
