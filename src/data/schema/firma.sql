-- Company registry: the companies of an installation and the users who may
-- log in. New rows are posted empty before they are filled, so no column but
-- the key is mandatory. The trail of changes, ISLEM_GECMISI, is added after
-- this script by the program (AuditTrailSchema).

CREATE SEQUENCE GEN_FIRMA_TANIM_ID;

CREATE TABLE FIRMA_TANIM (
    ID            INTEGER NOT NULL,
    FIRMA_KODU    VARCHAR(50),
    UNVANI        VARCHAR(150),
    ADRES_1       VARCHAR(150),
    ADRES_2       VARCHAR(150),
    POSTA_KODU    VARCHAR(10),
    ILCE          VARCHAR(50),
    IL            VARCHAR(50),
    TELEFON_1     VARCHAR(20),
    TELEFON_2     VARCHAR(20),
    FAKS          VARCHAR(20),
    GSM           VARCHAR(20),
    VERGI_DAIRESI VARCHAR(100),
    VERGI_NO      VARCHAR(20),
    WEB_ADRESI    VARCHAR(150),
    EMAIL_ADRESI  VARCHAR(150),
    OZEL_ALAN_1   VARCHAR(100),
    OZEL_ALAN_2   VARCHAR(100),
    OZEL_ALAN_3   VARCHAR(20),
    OZEL_ALAN_4   VARCHAR(50),
    DATA_YOL      VARCHAR(100),
    NOTLAR        BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_FIRMA_TANIM PRIMARY KEY (ID)
);

-- SIFRE holds an argon2id hash string; the rights flags hold "True"/"False".
CREATE TABLE KULLANICI (
    ID            INTEGER NOT NULL,
    KULLANICI_ADI VARCHAR(50),
    SIFRE         VARCHAR(255),
    EKLE          VARCHAR(5),
    SIL           VARCHAR(5),
    DEGISTIR      VARCHAR(5),
    INCELE        VARCHAR(5),
    YONETICI      VARCHAR(5),
    CONSTRAINT PK_KULLANICI PRIMARY KEY (ID)
);
